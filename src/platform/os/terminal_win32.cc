#include <cstdlib>

#include "platform/os/terminal.h"
#include "platform/os/win32_support.h"

namespace os {
namespace {

HANDLE StandardError() { return ::GetStdHandle(STD_ERROR_HANDLE); }

// Whether the console reads the control sequences of a terminal, as consoles since
// Windows 10 do once asked to.
bool ConsoleTakesControlSequences() {
  DWORD mode = 0;
  if (!::GetConsoleMode(StandardError(), &mode)) return false;
  return (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) ||
         ::SetConsoleMode(StandardError(), mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
}

UINT g_console_code_page = 0;  // the console's own, given back at exit

}  // namespace

bool StandardErrorIsTerminal() {
  DWORD mode = 0;
  return ::GetConsoleMode(StandardError(), &mode) != 0;
}

std::string_view ClearLineControl() {
  static const bool control = ConsoleTakesControlSequences();
  // An older console only returns to the line's start: blanks clear what stood there.
  static const std::string blanks = "\r" + std::string(79, ' ') + "\r";
  return control ? std::string_view("\r\033[K") : std::string_view(blanks);
}

// The code page belongs to the console, which outlives the program: it is given back.
void PrepareConsoleForUtf8() {
  g_console_code_page = ::GetConsoleOutputCP();
  if (g_console_code_page == 0 || g_console_code_page == CP_UTF8) return;
  if (!::SetConsoleOutputCP(CP_UTF8)) return;
  std::atexit([] { ::SetConsoleOutputCP(g_console_code_page); });
}

}  // namespace os
