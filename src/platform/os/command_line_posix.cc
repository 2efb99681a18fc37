/*
 * The POSIX arguments are argv copied into strings unchanged, one per element.
 */
#include "platform/os/command_line.h"

namespace os {

std::vector<std::string> CommandLineArguments(int argc, char** argv) { return {argv, argv + argc}; }

}  // namespace os
