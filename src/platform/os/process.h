#pragma once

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

// Opens a document with its associated program (xdg-open); nothing happens when there is
// none.
void OpenDocument(const std::string& path);

// The folder of the running executable, with a trailing separator.
std::string ExecutableFolder();

// The first of `folders` (each with a trailing separator), then of the folders of the
// PATH, that holds the program `name`, with a trailing separator; empty when none does.
std::string FindProgramFolder(const std::string& name, const std::vector<std::string>& folders);

}  // namespace os
