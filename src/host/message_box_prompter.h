#pragma once

#include <string>

#include "platform/rtl/prompter.h"

class QWidget;

namespace host {

// The application's message boxes as Qt dialogs over the main window.
class TMessageBoxPrompter final : public rtl::Prompter {
 public:
  explicit TMessageBoxPrompter(QWidget* parent) : parent_(parent) {}

  void ShowError(const std::string& caption, const std::string& text) override;
  void ShowInformation(const std::string& caption, const std::string& text) override;
  bool AskYesNo(const std::string& caption, const std::string& text) override;
  bool AskYesNoDontAsk(const std::string& caption, const std::string& question, const std::string& note,
                       bool& dont_ask) override;

 private:
  QWidget* parent_;  // not owned
};

}  // namespace host
