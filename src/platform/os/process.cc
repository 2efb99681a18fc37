#include "platform/os/process.h"

namespace os {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The program token: up to the closing quote, or up to the first blank. Trailing
// blanks of a quoted program name are ignored, as the platform's path lookup does.
std::string ProgramToken(std::string_view line, std::size_t& pos) {
  std::string program;
  if (pos < line.size() && line[pos] == '"') {
    const std::size_t close = line.find('"', pos + 1);
    const std::size_t end = close == std::string_view::npos ? line.size() : close;
    program = std::string(line.substr(pos + 1, end - pos - 1));
    pos = close == std::string_view::npos ? line.size() : close + 1;
  } else {
    const std::size_t start = pos;
    while (pos < line.size() && !IsBlank(line[pos])) ++pos;
    program = std::string(line.substr(start, pos - start));
  }
  while (!program.empty() && IsBlank(program.back())) program.pop_back();
  return program;
}

// One argument by the C runtime's rules: 2n backslashes before a quote give n
// backslashes and toggle quoting; 2n+1 give n backslashes and a literal quote.
std::string NextArgument(std::string_view line, std::size_t& pos) {
  std::string arg;
  bool quoted = false;
  while (pos < line.size() && (quoted || !IsBlank(line[pos]))) {
    std::size_t slashes = 0;
    while (pos < line.size() && line[pos] == '\\') ++slashes, ++pos;
    if (pos < line.size() && line[pos] == '"') {
      arg.append(slashes / 2, '\\');
      if (slashes % 2 == 1) {
        arg += '"';
      } else if (quoted && pos + 1 < line.size() && line[pos + 1] == '"') {
        arg += '"';  // "" inside quotes is a literal quote
        ++pos;
      } else {
        quoted = !quoted;
      }
      ++pos;
    } else {
      arg.append(slashes, '\\');
      if (pos < line.size() && (quoted || !IsBlank(line[pos]))) arg += line[pos++];
    }
  }
  return arg;
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view line) {
  std::vector<std::string> args;
  std::size_t pos = 0;
  while (pos < line.size() && IsBlank(line[pos])) ++pos;
  if (pos == line.size()) return args;
  args.push_back(ProgramToken(line, pos));
  while (true) {
    while (pos < line.size() && IsBlank(line[pos])) ++pos;
    if (pos == line.size()) break;
    args.push_back(NextArgument(line, pos));
  }
  return args;
}

int RunAndWait(const std::string& command_line, int /*show_window*/) {
  if (command_line.size() > kMaxCommandLine) return kNotStarted;
  return StartAndWait(SplitCommandLine(command_line), StandardStreams::kNull);
}

}  // namespace os
