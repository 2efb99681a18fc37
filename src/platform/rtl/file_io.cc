#include "platform/rtl/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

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

mode_t TargetMode(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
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

std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail("Cannot open", path, errno);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) Fail("Cannot read", path, errno);
  return std::move(buffer).str();
}

void WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
  WriteFileAtomic(path, std::vector<std::string_view>{bytes});
}

void WriteFileAtomic(const std::filesystem::path& path, const std::vector<std::string_view>& pieces) {
  const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  std::string temp = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) Fail("Cannot create a file in", folder, errno);
  TempFileGuard guard(temp, fd);
  for (std::string_view piece : pieces) WriteAll(fd, piece, path);
  // No fsync: the rename already guarantees that readers see the old file or the whole
  // new one, and syncing large units would cost more than the generation itself.
  if (::fchmod(fd, TargetMode(path)) != 0) Fail("Cannot write", path, errno);
  if (guard.Close() != 0) Fail("Cannot write", path, errno);
  if (::rename(temp.c_str(), path.c_str()) != 0) Fail("Cannot replace", path, errno);
  guard.Commit();
}

}  // namespace rtl
