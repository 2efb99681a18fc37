/*
 * Implements the export-script and import commands. Both check a named output file with
 * CheckTarget first, so a folder, or an existing file without --force, stops the run before
 * anything is read or written. Import reads the exported CSV files into rows under the given
 * schema name. It then writes them as a dictionary database and reports how many packages and
 * argument rows it wrote.
 */
#include "cli/wrapsmith_import.h"

#include <algorithm>
#include <ostream>

#include "cli/wrapsmith_commands.h"
#include "platform/os/file_system.h"
#include "platform/rtl/ascii.h"
#include "platform/rtl/file_io.h"
#include "wrapsmith/dictionary_import.h"
#include "wrapsmith/export_script.h"
#include "wrapsmith/import_error.h"

namespace cli {
namespace {

// kExitOk when `path` may be written; otherwise the exit status, with the reason printed.
int CheckTarget(const std::string& path, bool force, std::ostream& err) {
  const os::FileKind kind = os::KindOf(path);
  // A folder is refused even with --force, and with status 2 rather than 4.
  if (kind == os::FileKind::kFolder) {
    err << "wrapsmith: " << path << " is a folder\n";
    return kExitBadArguments;
  }
  if (!force && kind != os::FileKind::kMissing) {
    err << "wrapsmith: " << path << " already exists; give --force to replace it\n";
    return kExitRefused;
  }
  return kExitOk;
}

// The schema name as Oracle keeps it: upper case, unless quoted.
std::string SchemaName(const std::string& user) {
  const std::string name = rtl::Trim(user);
  // A quoted "Scott" gives Scott and an unquoted scott gives SCOTT. A lone quote mark has size 1,
  // so it is not unquoted and goes through UpperCase unchanged.
  if (name.size() > 1 && name.front() == '"' && name.back() == '"') return name.substr(1, name.size() - 2);
  return rtl::UpperCase(name);
}

}  // namespace

int RunExportScript(const ExportScriptArgs& args, std::ostream& out, std::ostream& err) {
  const std::string script = wrapsmith::ExportScript(args.all_packages);
  // Standard output needs no target check, so --force has no effect when no file is named.
  if (args.output.empty()) {
    out << script;
    return kExitOk;
  }
  if (const int status = CheckTarget(args.output, args.force, err); status != kExitOk) return status;
  try {
    rtl::WriteFileAtomic(args.output, script);
  } catch (const std::exception& e) {
    err << "wrapsmith: " << e.what() << "\n";
    return kExitFailed;
  }
  out << "Wrote " << args.output << "\n";
  return kExitOk;
}

int RunImport(const ImportArgs& args, std::ostream& out, std::ostream& err) {
  if (const int status = CheckTarget(args.output, args.force, err); status != kExitOk) return status;
  wrapsmith::DictionaryRows rows;
  try {
    rows = wrapsmith::ReadExportedDictionary(args.folder, {SchemaName(args.user)});
  } catch (const wrapsmith::EImportError& e) {
    err << "wrapsmith: " << e.what() << "\n";
    return kExitBadArguments;
  }
  try {
    wrapsmith::WriteDictionary(rows, args.output);
  } catch (const std::exception& e) {
    err << "wrapsmith: " << e.what() << "\n";
    return kExitFailed;
  }
  const auto packages = std::count_if(rows.objects.begin(), rows.objects.end(),
                                      [](const wrapsmith::ObjectRow& row) { return row.object_type == "PACKAGE"; });
  // One package reads "1 package, "; any other count, zero included, takes the plural.
  out << "Wrote " << args.output << " (" << packages << (packages == 1 ? " package, " : " packages, ")
      << rows.arguments.size() << " argument rows)\n";
  return kExitOk;
}

}  // namespace cli
