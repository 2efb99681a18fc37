#pragma once

#include <string>

#include "ide/application_prompter.h"

namespace wrapsmith::ui {

// The wizard's prompter in the IDE: message boxes are the application's, the folder
// picker is Qt's.
class TWizardPrompter final : public rtl::Prompter {
 public:
  void ShowError(const std::string& caption, const std::string& text) override;
  void ShowInformation(const std::string& caption, const std::string& text) override;
  bool AskYesNo(const std::string& caption, const std::string& text) override;
  bool ChooseFolder(const std::string& caption, std::string& folder) override;

 private:
  ide::TApplicationPrompter application_;
};

}  // namespace wrapsmith::ui
