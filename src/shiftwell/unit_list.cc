#include "shiftwell/unit_list.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/rtl/ascii.h"
#include "shiftwell/file_utils.h"
#include "shiftwell/replace_errors.h"

namespace shiftwell {
namespace {

using FolderId = std::pair<unsigned long, unsigned long>;  // device and inode

bool IsPascalUnit(const std::string& path) { return rtl::UpperCase(ExtractFileExt(path)) == ".PAS"; }

enum class EntryKind { Folder, File, Other };

struct FolderEntry {
  std::string name;
  EntryKind kind;
  bool operator<(const FolderEntry& other) const { return name < other.name; }
};

// What the entry is, as a stat that follows links would say; the listing tells it for
// all but links, so only links cost a call.
EntryKind KindOf(const std::filesystem::directory_entry& entry) {
  std::error_code ec;
  if (entry.is_directory(ec)) return EntryKind::Folder;
  if (entry.exists(ec)) return EntryKind::File;
  return EntryKind::Other;  // a dangling link
}

std::vector<FolderEntry> SortedEntries(const std::string& folder) {
  std::vector<FolderEntry> entries;
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  if (ec) throw EReplaceError("Cannot read folder '" + folder + "': " + ec.message());
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    entries.push_back({it->path().filename(), KindOf(*it)});
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

void ScanFolder(const std::string& folder, bool recurse, std::vector<FolderId>& seen, std::vector<std::string>& units) {
  struct stat folder_stat {};
  if (::stat(folder.c_str(), &folder_stat) != 0) {
    throw EReplaceError("Cannot read folder '" + folder + "': " + std::strerror(errno));
  }
  const FolderId id{folder_stat.st_dev, folder_stat.st_ino};
  if (std::find(seen.begin(), seen.end(), id) != seen.end()) return;
  seen.push_back(id);
  for (const FolderEntry& entry : SortedEntries(folder)) {
    const std::string path = CombinePath(folder, entry.name);
    if (entry.kind == EntryKind::Folder) {
      if (recurse) ScanFolder(path, recurse, seen, units);
    } else if (entry.kind == EntryKind::File && IsUnitSource(path)) {
      units.push_back(path);
    }
  }
}

}  // namespace

bool IsUnitSource(const std::string& path) {
  const std::string ext = rtl::UpperCase(ExtractFileExt(path));
  return ext == ".PAS" || ext == ".DPR";
}

std::vector<std::string> FolderUnits(const std::string& folder, bool recurse) {
  std::vector<FolderId> seen;
  std::vector<std::string> units;
  ScanFolder(folder, recurse, seen, units);
  return units;
}

std::vector<std::string> ProjectUnits(const std::vector<std::string>& chosen, const std::vector<std::string>& modules) {
  std::vector<std::string> units;
  for (const std::string& entry : chosen) {
    if (!entry.empty()) units.push_back(entry);
  }
  for (const std::string& module : modules) {
    if (module.empty() || !IsPascalUnit(module)) continue;
    for (std::string& unit : units) {
      if (rtl::SameText(unit, ExtractFileName(module))) {
        unit = module;
        break;
      }
    }
  }
  return units;
}

}  // namespace shiftwell
