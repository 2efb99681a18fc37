/*
 * Turns the host's arguments into THostOptions in one left-to-right pass, supplies the help text
 * and works out the default add-in folders. Options that take a value consume the following
 * argument through ValueOf, which advances the loop's index. Any other argument that starts with a
 * dash is refused, and a single bare argument becomes the project.
 */
#include "host/host_options.h"

#include <filesystem>
#include <stdexcept>

namespace host {
namespace {

// The value of the option at `i`, which is the next argument.
const std::string& ValueOf(const std::vector<std::string>& args, std::size_t& i) {
  // With "--addin" as the last argument, i + 1 equals the size and the message reads "--addin: a
  // value is missing". The value is not checked for a dash, so "--addin --open" takes "--open" as
  // the path.
  if (i + 1 >= args.size()) throw std::invalid_argument(args[i] + ": a value is missing");
  // Moving the caller's index onto the value lets the loop's own ++i step past it.
  return args[++i];
}

}  // namespace

THostOptions ParseHostOptions(const std::vector<std::string>& args) {
  THostOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      options.Help = true;
    } else if (arg == "--version") {
      options.Version = true;
    } else if (arg == "--addin") {
      // Repeated --addin and --open accumulate, while --addin-folder and --screenshot keep only
      // the last value given.
      options.Addins.push_back(ValueOf(args, i));
    } else if (arg == "--addin-folder") {
      options.AddinFolder = ValueOf(args, i);
    } else if (arg == "--no-addin-folder") {
      options.LoadAddinFolder = false;
    } else if (arg == "--open") {
      options.OpenFiles.push_back(ValueOf(args, i));
    } else if (arg == "--screenshot") {
      options.Screenshot = ValueOf(args, i);
    } else if (arg.size() > 1 && arg[0] == '-') {
      throw std::invalid_argument(arg + ": unknown option (see --help)");
    } else if (!options.Project.empty()) {
      // A second bare argument is refused rather than replacing the first.
      throw std::invalid_argument(arg + ": only one project can be opened (" + options.Project + " is one)");
    } else {
      options.Project = arg;
    }
  }
  return options;
}

std::string HostUsage(const std::string& program) {
  return "Usage: " + program +
         " [options] [PROJECT.dpr]\n"
         "\n"
         "The stand-in IDE: shows its main menu, the project group, the files open in the\n"
         "editor and the messages, and loads the add-ins at start-up.\n"
         "\n"
         "Options:\n"
         "  --addin PATH          also load the add-in library PATH (may be repeated)\n"
         "  --addin-folder DIR    load every *.so of DIR in name order\n"
         "                        (default: the addins folder next to the program and\n"
         "                        lib/velmora/addins of the prefix it is installed in)\n"
         "  --no-addin-folder     load no add-in folder, only the --addin libraries\n"
         "  --open FILE           open FILE in the editor after the project (may be repeated)\n"
         "  --screenshot FILE     open the Tarnkit menu, save a PNG picture of the window\n"
         "                        to FILE and exit\n"
         "  --version             show the version and exit\n"
         "  -h, --help            show this text\n"
         "\n"
         "Qt reads its own settings from the environment: QT_QPA_PLATFORM=offscreen runs\n"
         "without a display.\n";
}

std::vector<std::string> DefaultAddinFolders(const std::string& program_folder) {
  const std::filesystem::path program(program_folder);
  // lexically_normal folds the "..": for a program folder "/opt/x/bin" the second folder is
  // "/opt/x/lib/velmora/addins". The file system is not consulted, so neither folder needs to
  // exist.
  return {(program / "addins").lexically_normal().string(),
          (program / "../lib/velmora/addins").lexically_normal().string()};
}

}  // namespace host
