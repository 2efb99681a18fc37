#pragma once

#include <string>
#include <vector>

namespace rtl {
class Prompter;
class TRegIniFile;
}  // namespace rtl

namespace shiftwell {

class TComponentReplacer;

// What a run at the expert's level came to.
enum class TRunOutcome {
  Declined,  // the user said No to the save warning; nothing happened
  NotSaved,  // the project could not be saved; nothing happened
  Failed,    // "Replace failed." or "Failed to restore files."
  Succeeded,
};

// The migration add-in's face in the IDE, without its dialogs: the replace and restore
// runs with what they ask of the IDE (save the project, bring up its forms, reload its
// units, close and reopen the project group) and the messages that report them. The
// wizard and the command line both run these.
class TCompReplaceExpert {
 public:
  // `replacer`, `prompter` and `settings` are not owned; without settings (nullptr) the
  // save warnings are always asked and nothing is stored.
  TCompReplaceExpert(TComponentReplacer* replacer, rtl::Prompter& prompter, rtl::TRegIniFile* settings);

  std::vector<TComponentReplacer*> Replacers;  // not owned; entry 0 is the default

  void AddReplacer(TComponentReplacer* replacer) { Replacers.push_back(replacer); }
  TComponentReplacer& GetReplacer(int index) const;
  TComponentReplacer& DefaultReplacer() const { return GetReplacer(0); }

  // The replace run: in project mode the save warning, the project saved and its form
  // editors brought up; the replacer's run; the project's units reloaded. Exceptions of
  // the run pass through.
  TRunOutcome RunReplace(TComponentReplacer& replacer);
  // The restore run: the save warning, the project group closed, the backups of the
  // undo file copied back, and the project that was open opened again.
  TRunOutcome RunRestore(const std::string& undo_file);
  // Brings up the form editor of each open module of the current project.
  void ShowProjectFormEditors();

 private:
  void ReloadProjectUnits();
  std::string Caption() const;

  rtl::Prompter& prompter_;
  rtl::TRegIniFile* settings_;
};

}  // namespace shiftwell
