/*
 * The Windows arguments are reparsed from the wide command line and each one is converted to
 * UTF-8.
 */
#include "platform/os/command_line.h"
#include "platform/os/win32_support.h"

// After <windows.h>, which it needs.
#include <shellapi.h>

namespace os {

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  // When parsing fails, the ANSI argv is returned as it is.
  if (!wide) return {argv, argv + argc};
  std::vector<std::string> args;
  for (int i = 0; i < count; ++i) args.push_back(win32::Utf8(wide[i]));
  ::LocalFree(wide);
  return args;
}

}  // namespace os
