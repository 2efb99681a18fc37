#pragma once

#include <iosfwd>
#include <string>

namespace cli {

struct ExportScriptArgs {
  bool all_packages = false;
  std::string output;  // empty: standard output
  bool force = false;
};

struct ImportArgs {
  std::string folder;
  std::string output;
  std::string user;
  bool force = false;
};

// Writes the export script to `out` or to the named file; returns an exit status.
int RunExportScript(const ExportScriptArgs& args, std::ostream& out, std::ostream& err);
// Reads the exported CSV files into a new dictionary database; returns an exit status.
int RunImport(const ImportArgs& args, std::ostream& out, std::ostream& err);

}  // namespace cli
