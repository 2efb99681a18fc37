/*
 * POSIX file-system operations, each a thin call to the matching system function that turns errno
 * into `ec` or a bool. The folder listing takes each entry's kind from readdir when the file
 * system supplies it and calls lstat only otherwise. Copying permissions falls back on the mode of
 * a new file, derived once from the umask.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "platform/os/file_system.h"

namespace os {
namespace {

std::error_code LastError() { return {errno, std::system_category()}; }

FileKind KindOfMode(mode_t mode) {
  if (S_ISDIR(mode)) return FileKind::kFolder;
  if (S_ISREG(mode)) return FileKind::kFile;
  if (S_ISLNK(mode)) return FileKind::kLink;
  return FileKind::kOther;
}

// The kind the listing gives; only a file system that does not say costs a call.
FileKind EntryKind(const std::filesystem::path& folder, const dirent& entry) {
  switch (entry.d_type) {
    case DT_DIR:
      return FileKind::kFolder;
    case DT_REG:
      return FileKind::kFile;
    case DT_LNK:
      return FileKind::kLink;
    case DT_UNKNOWN:
      // The name is joined to the folder so that lstat finds the entry, and kNoFollow keeps a link
      // as kLink.
      return KindOf(folder / entry.d_name, Links::kNoFollow);
    default:
      return FileKind::kOther;
  }
}

struct DirCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

// The permission bits of a new file. The umask can only be read by setting it, so it is
// read once.
mode_t NewFileMode() {
  // umask(0) returns the old mask, which is put back at once. The static makes this happen only on
  // the first call. For example, a mask of 022 gives 0644.
  static const mode_t mode = [] {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
  }();
  return mode;
}

}  // namespace

std::vector<TFolderEntry> ListFolder(const TPathArg& folder, std::error_code& ec) {
  ec.clear();
  std::vector<TFolderEntry> entries;
  // An empty path lists the current folder.
  std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.Path().empty() ? "." : folder.Path().c_str()));
  if (!dir) {
    ec = LastError();
    return entries;
  }
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    entries.push_back({name, EntryKind(folder, *entry)});
  }
  return entries;
}

FileKind KindOf(const TPathArg& path, Links links) {
  struct stat st {};
  const int rc = links == Links::kFollow ? ::stat(path.Path().c_str(), &st) : ::lstat(path.Path().c_str(), &st);
  // A failed stat of any cause, not only a missing path, gives kMissing.
  return rc == 0 ? KindOfMode(st.st_mode) : FileKind::kMissing;
}

// POSIX compares names byte for byte, so the path's own last part is the stored name.
std::string StoredName(const TPathArg& path) { return Utf8FromPath(path.Path().filename()); }

bool MakeFolder(const TPathArg& path, std::error_code& ec) {
  ec.clear();
  // The mode 0777 is narrowed by the umask, and EEXIST maps to file_exists.
  if (::mkdir(path.Path().c_str(), 0777) == 0) return true;
  ec = LastError();
  return false;
}

bool RemoveFile(const TPathArg& path) { return ::unlink(path.Path().c_str()) == 0; }

bool RemoveEmptyFolder(const TPathArg& path) { return ::rmdir(path.Path().c_str()) == 0; }

bool ReplaceByRename(const TPathArg& from, const TPathArg& to, std::error_code& ec) {
  ec.clear();
  // Within one file system, rename replaces `to` in a single step.
  if (::rename(from.Path().c_str(), to.Path().c_str()) == 0) return true;
  ec = LastError();
  return false;
}

bool MakeHardLink(const TPathArg& existing, const TPathArg& link, std::error_code& ec) {
  ec.clear();
  if (::link(existing.Path().c_str(), link.Path().c_str()) == 0) return true;
  ec = LastError();
  return false;
}

bool FlushFileSystem(const TPathArg& path, std::error_code& ec) {
  ec.clear();
  const int fd = ::open(path.Path().c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    ec = LastError();
    return false;
  }
  // syncfs flushes the whole file system that holds the descriptor, not just this file. The
  // descriptor is closed whatever the result.
  if (::syncfs(fd) != 0) ec = LastError();
  ::close(fd);
  return !ec;
}

bool CopyPermissions(const TPathArg& model, const TPathArg& file) {
  struct stat st {};
  // The mask 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type
  // bits.
  const mode_t mode = ::stat(model.Path().c_str(), &st) == 0 ? st.st_mode & 07777 : NewFileMode();
  if (::stat(file.Path().c_str(), &st) != 0) return false;
  // chmod is skipped when the bits already match, for example 0644 on both.
  return (st.st_mode & 07777) == mode || ::chmod(file.Path().c_str(), mode) == 0;
}

std::string UniqueSuffix(unsigned attempt) {
  // With a process id of 4321, attempt 0 gives "4321" and attempt 2 gives "4321-2".
  return std::to_string(::getpid()) + (attempt ? "-" + std::to_string(attempt) : "");
}

}  // namespace os
