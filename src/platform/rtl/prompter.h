#pragma once

#include <string>

namespace rtl {

// Every message box and modal question goes through a prompter, so that dialogs, the
// host, the command line and tests can each answer them in their own way.
class Prompter {
 public:
  virtual ~Prompter() = default;
  // An error box with a single OK button.
  virtual void ShowError(const std::string& caption, const std::string& text) = 0;
  // Information with a single OK button.
  virtual void ShowInformation(const std::string& caption, const std::string& text) = 0;
  // A Yes/No question; true only for Yes.
  virtual bool AskYesNo(const std::string& caption, const std::string& text) = 0;
  // A Yes/No question with a note below it and a box "Don't ask me this again"; true
  // only for Yes, and then `dont_ask` tells whether the box was ticked. By default the
  // plain question, with the box left unticked.
  virtual bool AskYesNoDontAsk(const std::string& caption, const std::string& question, const std::string& note,
                               bool& dont_ask) {
    dont_ask = false;
    return AskYesNo(caption, question + "\r" + note);
  }
  // A folder picker: true only when a folder was chosen, and then `folder` holds it. By
  // default nothing is chosen.
  virtual bool ChooseFolder(const std::string& /*caption*/, std::string& /*folder*/) { return false; }
  // A picker of an existing file, opened in `start_folder`, with a filter such as "Undo
  // files (*.reu)|*.reu|All files (*.*)|*.*": true only when a file was chosen, and then
  // `file` holds it. By default nothing is chosen.
  virtual bool ChooseFile(const std::string& /*caption*/, const std::string& /*start_folder*/,
                          const std::string& /*filter*/, std::string& /*file*/) {
    return false;
  }
};

}  // namespace rtl
