/*
 * Turns the process's arguments into what CLI::App::parse takes: the program name dropped, the
 * rest reversed.
 */
#include "cli/arguments.h"

#include <algorithm>

#include "platform/os/command_line.h"

namespace cli {

std::vector<std::string> ArgumentsToParse(int argc, char** argv) {
  std::vector<std::string> args = os::CommandLineArguments(argc, argv);
  if (!args.empty()) args.erase(args.begin());
  std::reverse(args.begin(), args.end());
  return args;
}

}  // namespace cli
