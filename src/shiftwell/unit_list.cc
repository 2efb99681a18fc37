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

std::vector<std::string> SortedNames(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  if (ec) throw EReplaceError("Cannot read folder '" + folder + "': " + ec.message());
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) names.push_back(it->path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

void ScanFolder(const std::string& folder, bool recurse, std::vector<FolderId>& seen, std::vector<std::string>& units) {
  struct stat folder_stat {};
  if (::stat(folder.c_str(), &folder_stat) != 0) {
    throw EReplaceError("Cannot read folder '" + folder + "': " + std::strerror(errno));
  }
  const FolderId id{folder_stat.st_dev, folder_stat.st_ino};
  if (std::find(seen.begin(), seen.end(), id) != seen.end()) return;
  seen.push_back(id);
  for (const std::string& name : SortedNames(folder)) {
    const std::string path = CombinePath(folder, name);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) continue;  // a dangling link
    if (S_ISDIR(st.st_mode)) {
      if (recurse) ScanFolder(path, recurse, seen, units);
    } else if (IsUnitSource(path)) {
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
