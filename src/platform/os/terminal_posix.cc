/*
 * Tests standard error with isatty and clears a line with a carriage return and erase-line
 * sequence.
 */
#include <unistd.h>

#include "platform/os/terminal.h"

namespace os {

bool StandardErrorIsTerminal() { return ::isatty(STDERR_FILENO) != 0; }

std::string_view ClearLineControl() { return "\r\033[K"; }

void PrepareConsoleForUtf8() {}

}  // namespace os
