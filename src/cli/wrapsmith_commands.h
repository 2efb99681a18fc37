#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

enum ExitCode : int {
  kExitOk = 0,
  kExitFailed = 1,
  kExitBadArguments = 2,
  kExitConnectFailed = 3,
  kExitRefused = 4,
};

struct ConnectionArgs {
  std::string dictionary;
  std::string user;
  std::string password;
  bool all_packages = false;
};

// The generate command's arguments; the defaults are the wizard's stored defaults.
struct GenerateArgs {
  ConnectionArgs connection;
  std::vector<std::string> selections;  // as typed after --package: PACKAGE or PACKAGE:SUB,SUB:2,...
  std::string unit;
  std::string dir;
  bool force = false;
  int identifier_case = 1;
  bool remove_underscores = true;
  bool prefix_objects = true;
  bool prefix_parameters = false;
  bool use_numbers = false;
  bool use_integers = true;
  bool use_timestamps = true;
  bool use_datasets = false;
  bool use_unicode = false;
  bool use_variants = false;
  bool overload = true;
  int target = 0;  // 0 win32, 1 clr, 2 both
  bool all_versions = false;
  bool components = false;
  std::string palette = "Oracle Access";
  bool resources = false;
  std::string images_dir = "Images";
};

// Prints the packages and, indented, their subprograms; returns an exit status.
int RunList(const ConnectionArgs& args, std::ostream& out, std::ostream& err);
// Writes the unit and its resource files, naming each on `out`; returns an exit status.
int RunGenerate(const GenerateArgs& args, std::ostream& out, std::ostream& err);

}  // namespace cli
