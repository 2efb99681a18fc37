/*
 * POSIX TFile over file descriptors. Handle owns the descriptor and closes it when destroyed, so a
 * TFile that is moved or dropped does not leak it. Each opener builds a Handle, stores what open
 * returned, and gives back an empty TFile with `ec` set on failure. The read and write primitives
 * retry interrupted calls.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/os/file.h"
#include "platform/os/file_system.h"

namespace os {

struct TFile::Handle {
  // A value of -1 means no descriptor, and every check treats any negative value as closed.
  int fd = -1;
  ~Handle() {
    if (fd >= 0) ::close(fd);
  }
};

namespace {

std::error_code LastError() { return {errno, std::system_category()}; }

int OpenNew(const std::filesystem::path& path) {
  // O_EXCL makes creation fail with EEXIST when the name exists, which CreateUnique relies on. The
  // mode 0666 is narrowed by the umask. O_CLOEXEC keeps started programs from inheriting the
  // descriptor.
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

}  // namespace

TFile::TFile() = default;
TFile::~TFile() = default;
TFile::TFile(TFile&& other) noexcept = default;
TFile& TFile::operator=(TFile&& other) noexcept = default;
TFile::TFile(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}

TFile TFile::OpenForReading(const TPathArg& path, std::error_code& ec) {
  ec.clear();
  auto handle = std::make_unique<Handle>();
  handle->fd = ::open(path.Path().c_str(), O_RDONLY | O_CLOEXEC);
  if (handle->fd < 0) ec = LastError();
  // On failure the Handle is dropped here, and its destructor skips the negative descriptor.
  return ec ? TFile() : TFile(std::move(handle));
}

TFile TFile::CreateNew(const TPathArg& path, std::error_code& ec) {
  ec.clear();
  auto handle = std::make_unique<Handle>();
  handle->fd = OpenNew(path);
  if (handle->fd < 0) ec = LastError();
  return ec ? TFile() : TFile(std::move(handle));
}

TFile TFile::CreateOrTruncate(const TPathArg& path, std::error_code& ec) {
  ec.clear();
  auto handle = std::make_unique<Handle>();
  handle->fd = ::open(path.Path().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (handle->fd < 0) ec = LastError();
  return ec ? TFile() : TFile(std::move(handle));
}

bool TFile::IsOpen() const { return handle_ && handle_->fd >= 0; }

std::size_t TFile::CurrentSize(std::error_code& ec) {
  struct stat st {};
  if (::fstat(handle_->fd, &st) != 0) {
    ec = LastError();
    return 0;
  }
  // The size is still returned alongside the error. ReadAll checks `ec` before using it.
  if (S_ISDIR(st.st_mode)) ec = std::make_error_code(std::errc::is_a_directory);
  return static_cast<std::size_t>(st.st_size);
}

std::size_t TFile::ReadSome(char* buffer, std::size_t size, std::error_code& ec) {
  while (true) {
    const ssize_t n = ::read(handle_->fd, buffer, size);
    if (n >= 0) return static_cast<std::size_t>(n);
    // EINTR means a signal interrupted the call, so the same read is issued again.
    if (errno != EINTR) {
      ec = LastError();
      return 0;
    }
  }
}

std::size_t TFile::WriteSome(const char* bytes, std::size_t size, std::error_code& ec) {
  while (true) {
    const ssize_t n = ::write(handle_->fd, bytes, size);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) {
      ec = LastError();
      return 0;
    }
  }
}

bool TFile::Close(std::error_code& ec) {
  ec.clear();
  if (!IsOpen()) return true;
  const int rc = ::close(handle_->fd);
  // The descriptor is marked -1 whatever close returned, so the destructor and a second Close
  // never close it again.
  handle_->fd = -1;
  if (rc != 0) ec = LastError();
  return rc == 0;
}

}  // namespace os
