#pragma once

#include <string>
#include <vector>

namespace os {

// The program's arguments as UTF-8 text, its own name first. On POSIX systems they are
// `argv` as it is; on Windows they are read from the wide command line, since `argv`
// holds them in the ANSI code page, where names in other scripts are lost.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

}  // namespace os
