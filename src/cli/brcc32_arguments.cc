/*
 * Reads the command line left to right into the script and the output, refusing a switch without
 * its value or a second plain argument.
 */
#include "cli/brcc32_arguments.h"

namespace brcc32 {

bool ParseArguments(const std::vector<std::string>& argv, Arguments& args) {
  for (std::size_t i = 0; i < argv.size(); ++i) {
    const std::string& arg = argv[i];
    if (arg == "-r") {
      if (++i >= argv.size()) return false;
      args.script = argv[i];
    } else if (arg == "-fo") {
      if (++i >= argv.size()) return false;
      args.output = argv[i];
    } else if (arg.rfind("-fo", 0) == 0) {
      args.output = arg.substr(3);
    } else if (arg.rfind("-r", 0) == 0 && arg.size() > 2) {
      args.script = arg.substr(2);
    } else if (args.script.empty()) {
      args.script = arg;
    } else {
      return false;
    }
  }
  return !args.script.empty() && !args.output.empty();
}

}  // namespace brcc32
