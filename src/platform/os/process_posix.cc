#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/os/process.h"

extern char** environ;

namespace os {
namespace {

// The exit code of a wait status: a signal's end as 128 + its number, as shells do.
int ExitCode(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 128 + WTERMSIG(status);
}

// Waits for the process, through interruptions by signals; kWaitFailed when it cannot.
int WaitFor(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return kWaitFailed;
  }
  return ExitCode(status);
}

bool NamesAFolder(const std::string& program) { return program.find('/') != std::string::npos; }

// Starts the program with the actions and environment; 0 or the error number.
int Spawn(pid_t& pid, const std::vector<std::string>& args, const posix_spawn_file_actions_t& actions,
          char* const* env) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  return NamesAFolder(args[0]) ? posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env)
                               : posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), env);
}

// The caller's environment with the setup's changes, as NAME=VALUE lines.
std::vector<std::string> ChildEnvironment(const TProcessSetup& setup) {
  std::vector<std::string> lines;
  for (char** e = environ; *e; ++e) {
    const std::string line(*e);
    if (!setup.environment.count(line.substr(0, line.find('=')))) lines.push_back(line);
  }
  for (const auto& [name, value] : setup.environment) {
    if (value) lines.push_back(name + "=" + *value);
  }
  return lines;
}

// The descriptors a started program gets as its standard input, output and error;
// -1 for the null device.
struct ChildStreams {
  int input = -1, output = -1, errors = -1;
};

// What the child does before the program runs: take its streams and its folder.
void AddStartActions(posix_spawn_file_actions_t& actions, const TProcessSetup& setup, const ChildStreams& streams) {
  const int fds[] = {streams.input, streams.output, streams.errors};
  for (int target = 0; target <= 2; ++target) {
    if (fds[target] >= 0) {
      posix_spawn_file_actions_adddup2(&actions, fds[target], target);
    } else {
      posix_spawn_file_actions_addopen(&actions, target, "/dev/null", target == 0 ? O_RDONLY : O_WRONLY, 0);
    }
  }
  if (!setup.folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, setup.folder.c_str());
}

// Starts the program as `setup` says with the streams; raises naming the program.
pid_t StartChild(const std::vector<std::string>& args, const TProcessSetup& setup, const ChildStreams& streams) {
  if (args.empty() || args[0].empty()) throw std::runtime_error("cannot start a program without a name");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  AddStartActions(actions, setup, streams);
  std::vector<std::string> env_lines = ChildEnvironment(setup);
  std::vector<char*> env;
  for (std::string& line : env_lines) env.push_back(line.data());
  env.push_back(nullptr);
  pid_t pid = 0;
  const int rc = Spawn(pid, args, actions, env.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    const std::string where = setup.folder.empty() ? "" : " in '" + setup.folder + "'";
    throw std::runtime_error("cannot start '" + args[0] + "'" + where + ": " + std::strerror(rc));
  }
  return pid;
}

// A descriptor closed when it goes.
class TDescriptor {
 public:
  explicit TDescriptor(int fd = -1) : fd_(fd) {}
  ~TDescriptor() { Close(); }
  TDescriptor(const TDescriptor&) = delete;
  TDescriptor& operator=(const TDescriptor&) = delete;
  int Get() const { return fd_; }
  void Reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  void Close() { Reset(-1); }

 private:
  int fd_;
};

// A channel to or from the child: `parent` is the caller's end, `child` the program's.
// The input is a socket so that writing to a program that has stopped reading gives an
// error instead of SIGPIPE.
void MakeChannel(TDescriptor& parent, TDescriptor& child, bool for_input) {
  int fds[2];
  const int rc = for_input ? ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) : ::pipe2(fds, O_CLOEXEC);
  if (rc != 0) throw std::runtime_error(std::string("cannot make a pipe to a program: ") + std::strerror(errno));
  parent.Reset(fds[0]);
  child.Reset(fds[1]);
}

// Appends what can be read from `fd` to `text`; closes it at its end.
void ReadSome(TDescriptor& fd, std::string& text) {
  char buffer[4096];
  const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
  if (n > 0) {
    text.append(buffer, static_cast<std::size_t>(n));
  } else if (n == 0 || errno != EINTR) {
    fd.Close();
  }
}

// Writes what the socket takes of the rest of `input`; closes it when all is written or
// the program no longer reads.
void WriteSome(TDescriptor& fd, const std::string& input, std::size_t& written) {
  if (written < input.size()) {
    const ssize_t n = ::send(fd.Get(), input.data() + written, input.size() - written, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) written += static_cast<std::size_t>(n);
    if (n >= 0 || errno == EAGAIN || errno == EINTR) {
      if (written < input.size()) return;
    }
  }
  fd.Close();
}

// Feeds the input and collects both outputs until the program has closed them.
void Exchange(TDescriptor& in, TDescriptor& out, TDescriptor& err, const std::string& input, TProcessResult& result) {
  std::size_t written = 0;
  if (input.empty()) in.Close();
  while (in.Get() >= 0 || out.Get() >= 0 || err.Get() >= 0) {
    pollfd fds[] = {{in.Get(), POLLOUT, 0}, {out.Get(), POLLIN, 0}, {err.Get(), POLLIN, 0}};
    if (::poll(fds, 3, -1) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error(std::string("cannot read a program's output: ") + std::strerror(errno));
    }
    if (fds[0].revents) WriteSome(in, input, written);
    if (fds[1].revents) ReadSome(out, result.output);
    if (fds[2].revents) ReadSome(err, result.errors);
  }
}

}  // namespace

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
  const int rc = Spawn(pid, args, actions, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return kNotStarted;
  return WaitFor(pid);
}

TProcessResult RunAndCapture(const std::vector<std::string>& args, const TProcessSetup& setup,
                             const std::string& input) {
  TDescriptor in, out, err, child_in, child_out, child_err;
  MakeChannel(in, child_in, true);
  MakeChannel(out, child_out, false);
  MakeChannel(err, child_err, false);
  const pid_t pid = StartChild(args, setup, {child_in.Get(), child_out.Get(), child_err.Get()});
  child_in.Close(), child_out.Close(), child_err.Close();
  TProcessResult result;
  try {
    Exchange(in, out, err, input, result);
  } catch (...) {
    ::kill(pid, SIGKILL);
    WaitFor(pid);
    throw;
  }
  result.exit_code = WaitFor(pid);
  return result;
}

TChildProcess::TChildProcess(const std::vector<std::string>& args, const TProcessSetup& setup)
    : handle_(StartChild(args, setup, {})) {}

TChildProcess::~TChildProcess() {
  Kill();
  Wait();
}

void TChildProcess::Kill() {
  if (!exit_code_) ::kill(static_cast<pid_t>(handle_), SIGKILL);
}

int TChildProcess::Wait() {
  if (!exit_code_) exit_code_ = WaitFor(static_cast<pid_t>(handle_));
  return *exit_code_;
}

int CurrentProcessId() { return static_cast<int>(::getpid()); }

void UseBinaryStandardStreams() {}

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
