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
};

}  // namespace rtl
