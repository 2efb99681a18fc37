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

// Starts the command line as a process with the caller's environment and folder and no
// inherited input or output, and waits for it. Returns its exit code, or -1 when it
// cannot be started (no such program, or a command line longer than the limit).
// `show_window` is the window state of the original platform; there is no window here.
int RunAndWait(const std::string& command_line, int show_window);

// Opens a document with its associated program (xdg-open); nothing happens when there is
// none.
void OpenDocument(const std::string& path);

// The folder of the running executable, with a trailing separator.
std::string ExecutableFolder();

}  // namespace os
