#include "platform/os/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

extern char** environ;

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

int StartAndWait(const std::vector<std::string>& args, StandardStreams streams) {
  if (args.empty() || args[0].empty()) return kNotStarted;
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (streams == StandardStreams::kNull) {
    for (int fd = 0; fd <= 2; ++fd) {
      posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    }
  }
  pid_t pid = 0;
  const bool has_folder = args[0].find('/') != std::string::npos;
  const int rc = has_folder ? posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ)
                            : posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return kNotStarted;

  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return kWaitFailed;
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 128 + WTERMSIG(status);  // ended by a signal
}

int RunAndWait(const std::string& command_line, int /*show_window*/) {
  if (command_line.size() > kMaxCommandLine) return kNotStarted;
  return StartAndWait(SplitCommandLine(command_line), StandardStreams::kNull);
}

void OpenDocument(const std::string& path) {
  std::string quoted = "\"";
  for (char c : path) quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
  RunAndWait("xdg-open " + quoted + "\"", 1);
}

std::string FindProgramFolder(const std::string& name, const std::vector<std::string>& folders) {
  std::vector<std::string> candidates = folders;
  if (const char* path = std::getenv("PATH")) {
    const std::string_view list(path);
    for (std::size_t start = 0; start <= list.size();) {
      const std::size_t end = std::min(list.find(':', start), list.size());
      if (end > start) candidates.push_back(std::string(list.substr(start, end - start)) + "/");
      start = end + 1;
    }
  }
  for (const std::string& folder : candidates) {
    if (::access((folder + name).c_str(), X_OK) == 0) return folder;
  }
  return "";
}

std::string ExecutableFolder() {
  char buffer[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return "./";
  std::string path(buffer, static_cast<std::size_t>(n));
  return path.substr(0, path.rfind('/') + 1);
}

}  // namespace os
