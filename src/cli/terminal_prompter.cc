/*
 * Shows message boxes on a terminal: errors go to the error stream after the program name,
 * information goes to the output stream, and Yes/No questions are answered from a fixed flag, with
 * each No printed and remembered for Refused().
 */
#include "cli/terminal_prompter.h"

#include <ostream>

namespace cli {

std::string TerminalText(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A CR LF pair becomes one newline, and so does a lone CR, so a\rb\r\nc gives a\nb\nc.
    if (text[i] == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += '\n';
    } else {
      out += text[i];
    }
  }
  return out;
}

TerminalPrompter::TerminalPrompter(std::string program, bool answer_yes, std::ostream& out, std::ostream& err)
    : program_(std::move(program)), answer_yes_(answer_yes), out_(out), err_(err) {}

void TerminalPrompter::ShowError(const std::string&, const std::string& text) {
  err_ << program_ << ": " << TerminalText(text) << "\n";
}

void TerminalPrompter::ShowInformation(const std::string&, const std::string& text) {
  out_ << TerminalText(text) << "\n";
}

bool TerminalPrompter::AskYesNo(const std::string&, const std::string& text) {
  if (answer_yes_) return true;
  const std::string question = TerminalText(text);
  const auto line_end = question.find('\n');
  err_ << program_ << ": " << question.substr(0, line_end) << " Use --force to replace it.\n";
  refused_ = true;
  return false;
}

}  // namespace cli
