#include "platform/rtl/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/rtl/failpoint.h"

namespace rtl {
namespace {

[[noreturn]] void Fail(const char* what, const std::filesystem::path& path, int error) {
  throw EFileError(std::string(what) + " '" + path.string() + "': " + std::strerror(error));
}

// Removes the temporary file unless the write completed.
class TempFileGuard {
 public:
  TempFileGuard(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
  ~TempFileGuard() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_) ::unlink(path_.c_str());
  }
  TempFileGuard(const TempFileGuard&) = delete;
  TempFileGuard& operator=(const TempFileGuard&) = delete;
  int Close() {
    const int rc = ::close(fd_);
    fd_ = -1;
    return rc;
  }
  void Commit() { committed_ = true; }

 private:
  std::string path_;
  int fd_;
  bool committed_ = false;
};

// The permission bits of a new file. The umask can only be read by setting it, so it is
// read once.
mode_t NewFileMode() {
  static const mode_t mode = [] {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
  }();
  return mode;
}

mode_t TargetMode(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
  return NewFileMode();
}

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
  if (Failpoint("write")) Fail("Cannot write", path, ENOSPC);
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("Cannot write", path, errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace

void SyncFileSystem(const std::filesystem::path& path) {
  if (Failpoint("sync")) Fail("Cannot flush to disk", path, EIO);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail("Cannot flush to disk", path, errno);
  const int rc = ::syncfs(fd);
  const int error = errno;
  ::close(fd);
  if (rc != 0) Fail("Cannot flush to disk", path, error);
}

std::string ReadFileBytes(const std::filesystem::path& path) {
  std::optional<std::string> bytes = ReadFileBytesIfExists(path);
  if (!bytes) Fail("Cannot open", path, ENOENT);
  return std::move(*bytes);
}

std::optional<std::string> ReadFileBytesIfExists(const std::filesystem::path& path) {
  if (Failpoint("open")) Fail("Cannot open", path, EIO);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  if (fd < 0) Fail("Cannot open", path, errno);
  struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) Fail("Cannot read", path, errno);
  if (S_ISDIR(st.st_mode)) Fail("Cannot read", path, EISDIR);
  std::string bytes;
  bytes.resize(static_cast<std::size_t>(st.st_size));
  std::size_t done = 0;
  char probe[4096];  // past the size fstat gave: the end of the file, or what it grew by
  while (true) {
    const bool full = done == bytes.size();
    const ssize_t n = full ? ::read(fd, probe, sizeof probe) : ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("Cannot read", path, errno);
    }
    if (n == 0) break;
    if (full) bytes.append(probe, static_cast<std::size_t>(n));
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return bytes;
}

void WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
  WriteFileAtomic(path, std::vector<std::string_view>{bytes});
}

void WriteFileAtomic(const std::filesystem::path& path, const std::vector<std::string_view>& pieces) {
  CommitStagedFile(StageFile(path, pieces), path);
}

void WriteNewFile(const std::filesystem::path& path, std::string_view bytes) {
  errno = 0;
  const int fd = Failpoint("create") ? -1 : ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) Fail("Cannot create", path, errno ? errno : EIO);
  TempFileGuard guard(path.string(), fd);
  WriteAll(fd, bytes, path);
  if (guard.Close() != 0) Fail("Cannot write", path, errno);
  guard.Commit();
}

std::string StageFile(const std::filesystem::path& target, const std::vector<std::string_view>& pieces) {
  const auto folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  errno = 0;
  const int fd = Failpoint("create") ? -1 : ::mkstemp(temp.data());
  if (fd < 0) Fail("Cannot create a file in", folder, errno ? errno : EIO);
  TempFileGuard guard(temp, fd);
  for (std::string_view piece : pieces) WriteAll(fd, piece, target);
  // No fsync: the rename already guarantees that readers see the old file or the whole
  // new one, and syncing large files would cost more than producing them.
  if (::fchmod(fd, TargetMode(target)) != 0) Fail("Cannot write", target, errno);
  if (guard.Close() != 0) Fail("Cannot write", target, errno);
  guard.Commit();
  return temp;
}

void CommitStagedFile(const std::string& staged, const std::filesystem::path& target) {
  errno = 0;
  if (Failpoint("rename") || ::rename(staged.c_str(), target.c_str()) != 0) {
    const int error = errno ? errno : EIO;
    ::unlink(staged.c_str());
    Fail("Cannot replace", target, error);
  }
}

void DiscardStagedFile(const std::string& staged) { ::unlink(staged.c_str()); }

bool PrepareForRename(const std::filesystem::path& source, const std::filesystem::path& target) {
  struct stat from {
  }, to{};
  if (::stat(source.c_str(), &from) != 0) return false;
  mode_t mode = 0;
  if (::stat(target.c_str(), &to) == 0) {
    mode = to.st_mode & 07777;
  } else {
    const auto folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    if (::stat(folder.c_str(), &to) != 0) return false;
    mode = NewFileMode();
  }
  if (from.st_dev != to.st_dev) return false;
  return (from.st_mode & 07777) == mode || ::chmod(source.c_str(), mode) == 0;
}

bool LinkFileAtomic(const std::filesystem::path& from, const std::filesystem::path& to, std::string_view bytes) {
  struct stat st {};
  if (::lstat(from.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1 ||
      static_cast<std::size_t>(st.st_size) != bytes.size()) {
    return false;
  }
  const auto folder = to.has_parent_path() ? to.parent_path() : std::filesystem::path(".");
  const std::string base = (folder / ("." + to.filename().string() + ".")).string() + std::to_string(::getpid()) + ".";
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string staged = base + std::to_string(attempt);
    if (::link(from.c_str(), staged.c_str()) != 0) {
      if (errno == EEXIST) continue;
      return false;  // another file system, or one without links: the caller copies
    }
    CommitStagedFile(staged, to);
    return true;
  }
  return false;
}

void CopyFileAtomic(const std::filesystem::path& from, const std::filesystem::path& to) {
  errno = 0;
  if (Failpoint("copy")) Fail("Cannot copy to", to, EIO);
  WriteFileAtomic(to, ReadFileBytes(from));
}

}  // namespace rtl
