#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

enum ShiftwellExit : int {
  kShiftwellOk = 0,
  kShiftwellFailed = 1,  // "Replace failed." or "Failed to restore files."
  kShiftwellBadArguments = 2,
  kShiftwellStopped = 3,  // the run stopped with an error; the files are as they were
};

struct ReplaceArgs {
  std::string folder;
  bool subdirs = false;
  std::string project;
  std::vector<std::string> units;
  std::string backup_dir;
  bool no_backup = false;
  bool no_log = false;
  bool view_log = false;
  bool skip_unreadable_forms = false;
  bool skip_missing_units = false;
  int codepage = 1252;   // of the project's text
  std::string pairs;     // a file of further class pairs
  bool dry_run = false;  // print what would change, change nothing
};

struct ConvertArgs {
  std::string form;
  std::string to;  // "text", "binary", or empty for the other format
  std::string output;
  bool in_place = false;
  int codepage = 1252;  // of the form's ANSI strings
};

int RunReplace(const ReplaceArgs& args, std::ostream& out, std::ostream& err);
// Converts a form file between its binary and text formats.
int RunConvert(const ConvertArgs& args, std::ostream& out, std::ostream& err);
int RunRestore(const std::string& undo_file, std::ostream& out, std::ostream& err);

}  // namespace cli
