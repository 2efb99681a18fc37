#pragma once

#include <string>

#include "platform/rtl/prompter.h"

namespace shiftwell::ui {

// The add-in's own dialogs in front of the application's message boxes: the save
// warning is the add-in's TSaveWarnForm, the pickers are Qt's file dialogs, and every
// other message goes on to `messages`.
class TDialogPrompter final : public rtl::Prompter {
 public:
  explicit TDialogPrompter(rtl::Prompter& messages) : messages_(messages) {}

  void ShowError(const std::string& caption, const std::string& text) override;
  void ShowInformation(const std::string& caption, const std::string& text) override;
  bool AskYesNo(const std::string& caption, const std::string& text) override;
  bool AskYesNoDontAsk(const std::string& caption, const std::string& question, const std::string& note,
                       bool& dont_ask) override;
  bool ChooseFolder(const std::string& caption, std::string& folder) override;
  bool ChooseFile(const std::string& caption, const std::string& start_folder, const std::string& filter,
                  std::string& file) override;

 private:
  rtl::Prompter& messages_;  // not owned
};

// "Undo files (*.reu)|*.reu|All files (*.*)|*.*" as Qt writes a filter:
// "Undo files (*.reu);;All files (*)".
std::string QtFileFilter(const std::string& filter);

}  // namespace shiftwell::ui
