#pragma once

#include <string_view>

namespace os {

// Whether the process's standard error goes to a terminal (a console on Windows), where
// a line may be rewritten in place.
bool StandardErrorIsTerminal();

// What, written to a terminal, returns to the start of the cursor's line and clears it.
std::string_view ClearLineControl();

// Makes the console show the UTF-8 text the program writes (a Windows console reads it
// in its own code page otherwise) until the program ends; output to a file or pipe
// stays the same bytes. Nothing to do on POSIX systems.
void PrepareConsoleForUtf8();

}  // namespace os
