#pragma once

#include <string>

#include "platform/os/utf8_path.h"
#include "wrapsmith/dictionary_rows.h"

namespace wrapsmith {

struct ImportOptions {
  // The schema of files that have no OWNER column (spooled from the USER_ views).
  std::string user;
};

// The dictionary that the CSV files of `folder` (as the export script spools them)
// describe: all_objects as it is; all_arguments as it is when it comes from a classic
// server, and with the member rows of composite arguments rebuilt from the type views
// when it comes from a server that lists top-level rows only (18c on); a placeholder row
// for each packaged subprogram that all_procedures lists and all_arguments does not.
// Raises EImportError naming the file, the line and the cause.
DictionaryRows ReadExportedDictionary(const os::TPathArg& folder, const ImportOptions& options);

// Writes a new SQLite dictionary with the indexes the argument queries use: under a
// temporary name beside `output`, renamed over it when complete. Raises rtl::EFileError
// when that fails, leaving nothing behind.
void WriteDictionary(const DictionaryRows& rows, const os::TPathArg& output);

}  // namespace wrapsmith
