#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace os {

// The longest command line RunAndWait accepts, as the buffer it was designed with.
constexpr std::size_t kMaxCommandLine = 511;

// Splits a command line as the Windows platform does: the program is the first token,
// up to the closing quote when it starts with one, else up to the first blank; later
// arguments follow the C runtime's rules for quotes and backslashes.
std::vector<std::string> SplitCommandLine(std::string_view command_line);

// What StartAndWait and RunAndWait return for a program that never ran, and for one
// whose end could not be learned.
constexpr int kNotStarted = -1;
constexpr int kWaitFailed = -2;

// The exit code of a program ended by TChildProcess::Kill or by KillCurrentProcess
// (process_end.h); on POSIX systems that of SIGKILL, 128 + 9.
constexpr int kKilledExitCode = 137;

// Where a started program's standard input and output go.
enum class StandardStreams { kInherited, kNull };

// Starts the program args[0] (looked up on the search path when it names no folder)
// with `args`, the caller's environment and folder, and waits for it. Returns its exit
// code, 128 + the signal number when a signal ended it, kNotStarted when it cannot be
// started, or kWaitFailed when waiting for it fails.
int StartAndWait(const std::vector<std::string>& args, StandardStreams streams);

// Starts the command line as a process with no inherited input or output and waits for
// it, as StartAndWait does. A command line longer than the limit is not started.
// `show_window` is the window state of the original platform; there is no window here.
int RunAndWait(const std::string& command_line, int show_window);

// How a program is started besides its arguments (all text UTF-8).
struct TProcessSetup {
  // Variables changed for the program only: a value sets one, std::nullopt removes it;
  // the rest of the caller's environment is passed on.
  std::map<std::string, std::optional<std::string>> environment;
  // The program's working folder; empty for the caller's.
  std::string folder;
};

// What a program run to its end wrote, and how it ended.
struct TProcessResult {
  int exit_code = kNotStarted;  // as StartAndWait returns it
  std::string output;           // its standard output
  std::string errors;           // its standard error
};

// Runs args[0] (looked up on the search path when it names no folder) with `args` as
// `setup` says, gives it `input` as its whole standard input, and waits for it.
// Raises std::runtime_error naming the program and the cause when it cannot be started.
TProcessResult RunAndCapture(const std::vector<std::string>& args, const TProcessSetup& setup = {},
                             const std::string& input = "");

// A program running beside the caller, with no input and its output discarded.
class TChildProcess {
 public:
  // Starts args[0] as RunAndCapture does; raises std::runtime_error naming the program
  // and the cause when it cannot be started.
  explicit TChildProcess(const std::vector<std::string>& args, const TProcessSetup& setup = {});
  // Kills the program if it still runs, and waits for it.
  ~TChildProcess();
  TChildProcess(const TChildProcess&) = delete;
  TChildProcess& operator=(const TChildProcess&) = delete;

  // Ends the program at once (its exit code becomes kKilledExitCode); nothing happens
  // when it has already ended.
  void Kill();
  // Waits for the program's end and returns its exit code as StartAndWait does; later
  // calls return the same code.
  int Wait();

 private:
  std::intptr_t handle_;  // the process id, or the process handle where that is what waits
  std::optional<int> exit_code_;
};

// The system's number of the calling process.
int CurrentProcessId();

// Makes the calling program's standard input, output and error carry bytes unchanged,
// for a program whose streams are data: the Windows C runtime's text mode writes "\n"
// as "\r\n" (POSIX streams are bytes already).
void UseBinaryStandardStreams();

// Opens a document with its associated program (xdg-open); nothing happens when there is
// none.
void OpenDocument(const std::string& path);

// The folder of the running executable, with a trailing separator.
std::string ExecutableFolder();

// The first of `folders` (each with a trailing separator), then of the folders of the
// PATH, that holds the program `name`, with a trailing separator; empty when none does.
std::string FindProgramFolder(const std::string& name, const std::vector<std::string>& folders);

}  // namespace os
