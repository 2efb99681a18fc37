/*
 * Thin wrappers over the os path rules, plus folder walks built on ForEachEntry. ClearFolder and
 * DeleteFolder go depth first, emptying each subfolder before removing it, and CopyFolderContents
 * mirrors a tree level by level. Error codes from the os calls are taken and not rethrown.
 */
#include "shiftwell/file_utils.h"

#include "platform/os/file_system.h"
#include "platform/os/path_rules.h"
#include "platform/rtl/file_io.h"

namespace shiftwell {
namespace {

// Calls `visit(name, is_folder)` for each entry but "." and ".."; a link is never a
// folder here. Stops early when `visit` returns false.
template <class Visit>
void ForEachEntry(const std::string& folder, Visit visit) {
  std::error_code ec;
  for (const os::TFolderEntry& entry : os::ListFolder(folder, ec)) {
    // A false from visit ends the listing of this folder only.
    if (!visit(entry.name, entry.kind == os::FileKind::kFolder)) return;
  }
}

// Makes the folder; one that is there already counts as made.
bool MakeFolder(const std::string& path) {
  std::error_code ec;
  return os::MakeFolder(path, ec) || ec == std::errc::file_exists;
}

}  // namespace

std::string CombinePath(std::string_view folder, std::string_view name) { return os::CombinePath(folder, name); }

bool ForceFolders(std::string_view path) {
  if (path.empty()) return false;
  const std::string text(path);
  // Mostly the folder or its parent exists already: one call then.
  if (MakeFolder(text)) return true;
  // Starts past the root, so the root itself is never made; "a/b/c" makes "a", then "a/b", then
  // the whole path.
  for (std::size_t p = os::RootLength(text); p < text.size(); ++p) {
    if (!os::IsPathSeparator(text[p])) continue;
    if (!MakeFolder(text.substr(0, p))) return false;
    // A trailing separator: the last folder has just been made.
    if (p + 1 == text.size()) return true;
  }
  return MakeFolder(text);
}

std::string ExtractFileDir(std::string_view path) { return os::FolderPart(path); }

std::string ExtractFileName(std::string_view path) { return os::NamePart(path); }

std::string ExtractFileExt(std::string_view path) { return os::ExtensionPart(path); }

std::string ChangeFileExt(std::string_view path, std::string_view ext) {
  const std::string old = ExtractFileExt(path);
  // "Unit1.pas" with ".dfm" gives "Unit1.dfm"; a name without an extension gains ext.
  return std::string(path.substr(0, path.size() - old.size())) + std::string(ext);
}

std::string GetBackupFileName(std::string_view file_name) {
  const std::string ext = ExtractFileExt(file_name);
  const std::string stem(file_name.substr(0, file_name.size() - ext.size()));
  // No extension, or one that is only the dot.
  if (ext.size() < 2) return stem + ".~";
  return stem + ".~" + ext.substr(1);
}

void ClearFolder(std::string_view folder) {
  const std::string base(folder);
  ForEachEntry(base, [&](const std::string& name, bool is_folder) {
    const std::string path = CombinePath(base, name);
    if (is_folder) {
      // Emptied first, since only an empty folder is removed.
      ClearFolder(path);
      os::RemoveEmptyFolder(path);
    } else {
      os::RemoveFile(path);
    }
    // Always true, so one failed removal does not end the walk.
    return true;
  });
}

bool DeleteFolder(std::string_view folder) {
  ClearFolder(folder);
  return os::RemoveEmptyFolder(std::string(folder));
}

namespace {

void CopyFolderContents(const std::string& source, const std::string& target) {
  ForEachEntry(source, [&](const std::string& name, bool is_folder) {
    const std::string from = CombinePath(source, name);
    const std::string to = CombinePath(target, name);
    if (is_folder) {
      std::error_code ec;
      // An existing folder is reused; one that cannot be made ends the copying of this level.
      if (os::KindOf(to) != os::FileKind::kFolder && !os::MakeFolder(to, ec)) return false;
      CopyFolderContents(from, to);
      return true;
    }
    try {
      rtl::CopyFileAtomic(from, to);
      return true;
    } catch (const rtl::EFileError&) {
      // A failed copy ends this folder's remaining entries; the parent level goes on, since it
      // does not use the nested call's result.
      return false;
    }
  });
}

}  // namespace

bool CopyFolder(std::string_view source, std::string_view target) {
  CopyFolderContents(std::string(source), std::string(target));
  return true;
}

}  // namespace shiftwell
