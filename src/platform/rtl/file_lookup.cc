#include "platform/rtl/file_lookup.h"

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/os/file_system.h"
#include "platform/os/path_rules.h"
#include "platform/rtl/ascii.h"
#include "platform/rtl/codepage.h"

namespace rtl {
namespace {

// Text that is not UTF-8 (a name still in the project's code page) names no file on
// Windows, where names are UTF-16; making a path of it fails there.
bool Exists(const std::string& path) {
  try {
    return os::KindOf(path, os::Links::kNoFollow) != os::FileKind::kMissing;
  } catch (const std::filesystem::filesystem_error&) {
    return false;
  }
}

std::vector<std::string> FolderEntries(const std::string& folder) {
  std::error_code ec;
  std::vector<std::string> names;
  try {
    for (const os::TFolderEntry& entry : os::ListFolder(folder, ec)) names.push_back(entry.name);
  } catch (const std::filesystem::filesystem_error&) {
  }
  return names;
}

// The entry of `folder` whose name matches `name` without regard to case, if any.
const std::string* EntryIgnoringCase(const std::vector<std::string>& entries, const std::string& name) {
  for (const std::string& entry : entries) {
    if (SameText(entry, name)) return &entry;
  }
  return nullptr;
}

// The entry of `folder` that `part` names, or `part` itself when none does. A name found
// as it stands is taken as the file system stores it, so that a file is never renamed
// to the project's spelling where the system ignores case.
std::string FindEntry(const std::string& folder, const std::string& part, const AnsiCodePage& code_page) {
  if (Exists(folder + part)) return os::StoredName(folder + part);
  const std::vector<std::string> entries = FolderEntries(folder);
  if (const std::string* found = EntryIgnoringCase(entries, part)) return *found;
  if (IsAscii(part)) return part;
  const std::string utf8 = code_page.ToUtf8(part);
  if (Exists(folder + utf8)) return utf8;
  if (const std::string* found = EntryIgnoringCase(entries, utf8)) return *found;
  return part;
}

}  // namespace

std::string FindNamedFile(const std::string& path, const AnsiCodePage& code_page) {
  if (path.empty()) return path;
  std::string resolved = path.substr(0, os::RootLength(path));  // "/", "C:\", "\\server\share"
  std::size_t start = resolved.size();
  while (start <= path.size()) {
    std::size_t end = start;
    while (end < path.size() && !os::IsPathSeparator(path[end])) ++end;
    const std::string part = path.substr(start, end - start);
    resolved += part.empty() || part == "." || part == ".." ? part : FindEntry(resolved, part, code_page);
    if (end < path.size()) resolved += path[end];  // the separator as written
    start = end + 1;
  }
  return resolved;
}

}  // namespace rtl
