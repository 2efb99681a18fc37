/*
 * Lists the unit sources of a folder tree and matches a project's chosen units to its module
 * paths. FolderUnits starts ScanFolder with an empty list of seen folder identities. ScanFolder
 * records each folder's identity, with links followed, before walking it, so a folder reached
 * again through a link is skipped and link cycles end. It then walks SortedEntries in name order
 * and descends into each subfolder before the entries after it. ProjectUnits works alone: it drops
 * empty entries and swaps file names for module paths.
 */
#include "shiftwell/unit_list.h"

#include <algorithm>
#include <utility>

#include "platform/os/file_identity.h"
#include "platform/os/file_system.h"
#include "platform/rtl/ascii.h"
#include "shiftwell/file_utils.h"
#include "shiftwell/replace_errors.h"

namespace shiftwell {
namespace {

// Only .pas counts here, unlike IsUnitSource, so a .dpr module never replaces a chosen entry.
bool IsPascalUnit(const std::string& path) { return rtl::UpperCase(ExtractFileExt(path)) == ".PAS"; }

struct FolderEntry {
  std::string name;
  os::FileKind kind;  // a link's is what it points to; kMissing when it dangles
  // Plain std::string order compares bytes, so letter case counts: "B.pas" sorts before "a.pas".
  bool operator<(const FolderEntry& other) const { return name < other.name; }
};

[[noreturn]] void FailToRead(const std::string& folder, const std::error_code& ec) {
  throw EReplaceError("Cannot read folder '" + folder + "': " + ec.message());
}

// The folder's entries by name, each of the kind a look that follows links gives; the
// listing tells it for all but links, so only links cost a call.
std::vector<FolderEntry> SortedEntries(const std::string& folder) {
  std::error_code ec;
  std::vector<os::TFolderEntry> listed = os::ListFolder(folder, ec);
  if (ec) FailToRead(folder, ec);
  std::vector<FolderEntry> entries;
  for (os::TFolderEntry& entry : listed) {
    const os::FileKind kind =
        entry.kind == os::FileKind::kLink ? os::KindOf(CombinePath(folder, entry.name)) : entry.kind;
    entries.push_back({std::move(entry.name), kind});
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

void ScanFolder(const std::string& folder, bool recurse, std::vector<os::TFileIdentity>& seen,
                std::vector<std::string>& units) {
  std::error_code ec;
  const auto facts = os::FactsOf(folder, os::Links::kFollow, ec);
  if (!facts) FailToRead(folder, ec);
  const os::TFileIdentity id = facts->identity;
  // A linear search over every folder seen so far in the whole scan, since the same vector is
  // passed down each recursion.
  if (std::find(seen.begin(), seen.end(), id) != seen.end()) return;
  seen.push_back(id);
  for (const FolderEntry& entry : SortedEntries(folder)) {
    const std::string path = CombinePath(folder, entry.name);
    if (entry.kind == os::FileKind::kFolder) {
      if (recurse) ScanFolder(path, recurse, seen, units);
    } else if (entry.kind != os::FileKind::kMissing && IsUnitSource(path)) {  // not a dangling link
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
  std::vector<os::TFileIdentity> seen;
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
      // The whole entry must equal the module's file name, and the break lets one module fill only
      // one entry. Once filled, an entry holds a full path and no longer matches a bare name. For
      // example, chosen {"a.pas", "a.pas"} with modules {"x/a.pas", "y/a.pas"} gives {"x/a.pas",
      // "y/a.pas"}.
      if (rtl::SameText(unit, ExtractFileName(module))) {
        unit = module;
        break;
      }
    }
  }
  return units;
}

}  // namespace shiftwell
