/*
 * Wraps Win32 calls to list folders, classify paths, remove, rename, hard-link and flush files.
 * ListFolder reads a folder with FindFirstFileExW, and KindOfFound classifies each entry: symlinks
 * and mount points are links, anything else goes by its attribute bits. KindOf does the same for
 * one path, reading the reparse tag only when the attributes mark a reparse point. FlushFileSystem
 * walks a tree through ForEachFileBelow, which lists each folder with ListFolder. Failures come
 * back as std::error_code built from the Win32 error.
 */
#include "platform/os/file_system.h"
#include "platform/os/win32_support.h"

namespace os {
namespace {

// A reparse point counts as a link only with the symlink or mount point tag; any other tag falls
// through to the attribute checks.
bool IsLink(DWORD attributes, DWORD reparse_tag) {
  return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
         (reparse_tag == IO_REPARSE_TAG_SYMLINK || reparse_tag == IO_REPARSE_TAG_MOUNT_POINT);
}

// Directory is tested before device; everything else, reparse points included, is a plain file.
FileKind KindOfAttributes(DWORD attributes) {
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return FileKind::kFolder;
  if (attributes & FILE_ATTRIBUTE_DEVICE) return FileKind::kOther;
  return FileKind::kFile;
}

// For a reparse point the find data carries the reparse tag in dwReserved0, which is why the link
// test reads that field.
FileKind KindOfFound(const WIN32_FIND_DATAW& found) {
  if (IsLink(found.dwFileAttributes, found.dwReserved0)) return FileKind::kLink;
  return KindOfAttributes(found.dwFileAttributes);
}

// Calls `visit` with each file of the folder tree below `folder`.
template <class Visit>
bool ForEachFileBelow(const std::filesystem::path& folder, Visit visit, std::error_code& ec) {
  // The recursion is as deep as the tree; a listing error at any level ends the whole walk with ec
  // set.
  const std::vector<TFolderEntry> entries = ListFolder(folder, ec);
  if (ec) return false;
  for (const TFolderEntry& entry : entries) {
    const std::filesystem::path path = folder / win32::Wide(entry.name);
    // Links and other kinds count as done, so a link to a folder is never entered and cannot loop
    // the walk; the first false from a subfolder or from visit stops everything.
    const bool done = entry.kind == FileKind::kFolder ? ForEachFileBelow(path, visit, ec)
                      : entry.kind == FileKind::kFile ? visit(path, ec)
                                                      : true;
    if (!done) return false;
  }
  return true;
}

bool FlushFile(const std::filesystem::path& path, std::error_code& ec) {
  // Write access is needed for FlushFileBuffers, so a file that cannot be opened for writing fails
  // here and sets ec.
  const win32::THandle file = win32::OpenPath(path.native(), GENERIC_WRITE, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
  if (!file.IsValid() || !::FlushFileBuffers(file.Get())) {
    ec = win32::LastError();
    return false;
  }
  return true;
}

}  // namespace

std::vector<TFolderEntry> ListFolder(const TPathArg& folder, std::error_code& ec) {
  ec.clear();
  std::vector<TFolderEntry> entries;
  // An empty folder means the current one; the pattern asks for every entry, so C:\data becomes
  // C:\data\*.
  const std::wstring pattern = (folder.Path().empty() ? std::filesystem::path(L".") : folder.Path()).native() + L"\\*";
  WIN32_FIND_DATAW found{};
  // FindExInfoBasic leaves out the short 8.3 name, which is never read here.
  const HANDLE search = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) {
    ec = win32::LastError();
    return entries;
  }
  do {
    const std::wstring_view name = found.cFileName;
    // In a do-while, continue jumps to the FindNextFileW condition, so skipping . and .. still
    // advances the search.
    if (name == L"." || name == L"..") continue;
    entries.push_back({win32::Utf8(name), KindOfFound(found)});
  } while (::FindNextFileW(search, &found));
  // The error is read before FindClose can overwrite it; only ERROR_NO_MORE_FILES marks a complete
  // listing, and any other error discards the partial list.
  const DWORD error = ::GetLastError();
  ::FindClose(search);
  if (error != ERROR_NO_MORE_FILES) {
    ec = win32::ErrorCode(error);
    entries.clear();
  }
  return entries;
}

// Attributes alone settle most paths. For a reparse point the tag decides whether it is a link. A
// followed link is opened and classed by its target's attributes, or kMissing when the target
// cannot be reached.
FileKind KindOf(const TPathArg& path, Links links) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!::GetFileAttributesExW(path.Path().c_str(), GetFileExInfoStandard, &data)) return FileKind::kMissing;
  if (!(data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) return KindOfAttributes(data.dwFileAttributes);
  WIN32_FIND_DATAW found{};
  const HANDLE search = ::FindFirstFileW(path.Path().c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) ::FindClose(search);
  const bool link = search != INVALID_HANDLE_VALUE && IsLink(found.dwFileAttributes, found.dwReserved0);
  // A reparse point with another tag is classed by its own attributes, as a plain folder or file.
  if (!link) return KindOfAttributes(data.dwFileAttributes);
  if (links == Links::kNoFollow) return FileKind::kLink;
  // What the link leads to: opening follows it.
  const win32::THandle target =
      win32::OpenPath(path.Path().native(), FILE_READ_ATTRIBUTES, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
  BY_HANDLE_FILE_INFORMATION info{};
  // FILE_FLAG_BACKUP_SEMANTICS lets a folder be opened; a dangling link fails to open and reads as
  // kMissing.
  if (!target.IsValid() || !::GetFileInformationByHandle(target.Get(), &info)) return FileKind::kMissing;
  return KindOfAttributes(info.dwFileAttributes);
}

// FindFirstFileW returns the name with the spelling stored on disk, case included; when nothing
// matches, the path's own last part is returned unchanged.
std::string StoredName(const TPathArg& path) {
  WIN32_FIND_DATAW found{};
  const HANDLE search = ::FindFirstFileW(path.Path().c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return Utf8FromPath(path.Path().filename());
  ::FindClose(search);
  return win32::Utf8(found.cFileName);
}

bool MakeFolder(const TPathArg& path, std::error_code& ec) {
  ec.clear();
  if (::CreateDirectoryW(path.Path().c_str(), nullptr)) return true;
  ec = win32::LastError();
  return false;
}

bool RemoveFile(const TPathArg& path) {
  // When DeleteFileW fails, success also needs RemoveDirectoryW to succeed and the path to be gone
  // afterwards, checked without following links.
  if (::DeleteFileW(path.Path().c_str())) return true;
  // A link to a folder is removed as a folder.
  return ::RemoveDirectoryW(path.Path().c_str()) != 0 && KindOf(path, Links::kNoFollow) == FileKind::kMissing;
}

bool RemoveEmptyFolder(const TPathArg& path) { return ::RemoveDirectoryW(path.Path().c_str()) != 0; }

bool ReplaceByRename(const TPathArg& from, const TPathArg& to, std::error_code& ec) {
  ec.clear();
  // MOVEFILE_WRITE_THROUGH returns only once the move is on disk; an existing `to` is replaced.
  if (::MoveFileExW(from.Path().c_str(), to.Path().c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return true;
  ec = win32::LastError();
  return false;
}

bool MakeHardLink(const TPathArg& existing, const TPathArg& link, std::error_code& ec) {
  ec.clear();
  // CreateHardLinkW takes the new name first, hence link before existing.
  if (::CreateHardLinkW(link.Path().c_str(), existing.Path().c_str(), nullptr)) return true;
  ec = win32::LastError();
  return false;
}

// Windows flushes a volume only for administrators; the files themselves are flushed
// instead: the file `path`, or every file of the folder tree it names.
bool FlushFileSystem(const TPathArg& path, std::error_code& ec) {
  ec.clear();
  // Anything that is not a folder, a missing path included, goes to FlushFile, whose open then
  // fails and sets ec.
  if (KindOf(path) != FileKind::kFolder) return FlushFile(path, ec);
  return ForEachFileBelow(path, FlushFile, ec);
}

// Permissions are left as they are, and every pair reports success.
bool CopyPermissions(const TPathArg& /*model*/, const TPathArg& /*file*/) { return true; }

std::string UniqueSuffix(unsigned attempt) {
  // The process id, with -attempt appended from attempt 1 on: a process 4120 gives 4120 for
  // attempt 0 and 4120-3 for attempt 3.
  return std::to_string(::GetCurrentProcessId()) + (attempt ? "-" + std::to_string(attempt) : "");
}

}  // namespace os
