#include "platform/rtl/file_lookup.h"

#include <dirent.h>
#include <sys/stat.h>

#include <string_view>
#include <vector>

#include "platform/rtl/ascii.h"
#include "platform/rtl/codepage.h"

namespace rtl {
namespace {

bool Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str())) {
    while (const dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
    ::closedir(dir);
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

// The entry of `folder` that `part` names, or `part` itself when none does.
std::string FindEntry(const std::string& folder, const std::string& part, const AnsiCodePage& code_page) {
  if (Exists(folder + part)) return part;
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
  if (path.empty() || Exists(path)) return path;
  std::string resolved = path.front() == '/' ? "/" : "";
  std::size_t start = resolved.size();
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string part = path.substr(start, end - start);
    resolved += part.empty() || part == "." || part == ".." ? part : FindEntry(resolved, part, code_page);
    if (end < path.size()) resolved += '/';
    start = end + 1;
  }
  return resolved;
}

}  // namespace rtl
