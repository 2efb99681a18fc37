#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/ota/ota.h"
#include "shiftwell/wizard_form.h"

namespace rtl {
class Prompter;
class TRegIniFile;
}  // namespace rtl

namespace tarnkit {
struct TMenuDescriptor;
}

namespace shiftwell {

class TComponentReplacer;

// What a run at the expert's level came to.
enum class TRunOutcome {
  Declined,  // the user said No to the save warning; nothing happened
  NotSaved,  // the project could not be saved; nothing happened
  Failed,    // "Replace failed." or "Failed to restore files."
  Succeeded,
};

// The migration add-in's face in the IDE: its wizard with the menu item that starts the
// wizard dialog, and the replace and restore runs with what they ask of the IDE (save
// the project, bring up its forms, reload its units, close and reopen the project
// group) and the messages that report them. The wizard dialog and the command line both
// run these.
class TCompReplaceExpert final : public ota::TNotifierObject {
 public:
  // `replacer` and `prompter` are not owned. The settings (save warnings, the options,
  // the dialog's own) are kept in `settings_file`; with an empty path nothing is read or
  // stored and the save warnings are always asked.
  TCompReplaceExpert(TComponentReplacer* replacer, rtl::Prompter& prompter, std::filesystem::path settings_file,
                     std::string menu_text = "&Tarnkit");

  std::string MenuText;
  TWizardFormClass WizardFormClass;            // the dialog each start of the wizard makes
  std::vector<TComponentReplacer*> Replacers;  // not owned; entry 0 is the default

  void AddReplacer(TComponentReplacer* replacer) { Replacers.push_back(replacer); }
  TComponentReplacer& GetReplacer(int index) const;
  TComponentReplacer& DefaultReplacer() const { return GetReplacer(0); }

  // Puts the item "&BDE Migration Wizard..." under the maker's top-level menu.
  void InstallMenuItem(const tarnkit::TMenuDescriptor& menu);
  std::string MenuItemName() const;
  std::string MenuItemCaption() const;

  // The menu item's action: the dialog, then the run it asks for, then the settings.
  void ExecuteWizard();
  // The replace run: in project mode the save warning, the project saved and its form
  // editors brought up; the replacer's run; the project's units reloaded. Exceptions of
  // the run pass through.
  TRunOutcome RunReplace(TComponentReplacer& replacer);
  // The restore run: the save warning, the project group closed, the backups of the
  // undo file copied back, and the project that was open opened again.
  TRunOutcome RunRestore(const std::string& undo_file);
  // Brings up the form editor of each open module of the current project.
  void ShowProjectFormEditors();

  // The wizard as the IDE holds it.
  std::string GetIDString() const override;
  std::string GetName() const override;
  ota::TWizardStates GetState() const override { return 0; }
  void Execute() override {}

 private:
  void ReloadProjectUnits();
  void ReportDroppedProperties(const TComponentReplacer& replacer);
  std::string Caption() const;  // of every message box: "BDE Migration Wizard"
  std::string MenuTextPlain() const;
  std::unique_ptr<rtl::TRegIniFile> OpenSettings() const;

  rtl::Prompter& prompter_;
  std::filesystem::path settings_file_;
};

}  // namespace shiftwell
