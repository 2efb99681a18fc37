#pragma once

#include <iosfwd>
#include <string>

#include "platform/rtl/prompter.h"

namespace cli {

// Answers the engines' message boxes on a terminal: errors and information are printed,
// and every Yes/No question gets the answer fixed on the command line.
class TerminalPrompter final : public rtl::Prompter {
 public:
  TerminalPrompter(std::string program, bool answer_yes, std::ostream& out, std::ostream& err);

  void ShowError(const std::string& caption, const std::string& text) override;
  void ShowInformation(const std::string& caption, const std::string& text) override;
  bool AskYesNo(const std::string& caption, const std::string& text) override;

  // Whether a question was answered No.
  bool Refused() const { return refused_; }

 private:
  std::string program_;
  bool answer_yes_;
  std::ostream& out_;
  std::ostream& err_;
  bool refused_ = false;
};

// The message-box text as terminal lines: a lone carriage return starts a new line.
std::string TerminalText(const std::string& text);

}  // namespace cli
