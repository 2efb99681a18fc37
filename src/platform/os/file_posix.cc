#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/os/file.h"
#include "platform/os/file_system.h"

namespace os {

struct TFile::Handle {
  int fd = -1;
  ~Handle() {
    if (fd >= 0) ::close(fd);
  }
};

namespace {

std::error_code LastError() { return {errno, std::system_category()}; }

// What reading or writing a file that is not open gives, instead of a crash.
void NotOpen(std::error_code& ec) { ec = std::make_error_code(std::errc::bad_file_descriptor); }

int OpenNew(const std::filesystem::path& path) {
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

std::string TFile::ReadAll(std::error_code& ec) {
  ec.clear();
  if (!IsOpen()) {
    NotOpen(ec);
    return "";
  }
  const int fd = handle_->fd;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    ec = LastError();
    return "";
  }
  if (S_ISDIR(st.st_mode)) {
    ec = std::make_error_code(std::errc::is_a_directory);
    return "";
  }
  std::string bytes;
  bytes.resize(static_cast<std::size_t>(st.st_size));
  std::size_t done = 0;
  char probe[4096];  // past the size fstat gave: the end of the file, or what it grew by
  while (true) {
    const bool full = done == bytes.size();
    const ssize_t n = full ? ::read(fd, probe, sizeof probe) : ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ec = LastError();
      return "";
    }
    if (n == 0) break;
    if (full) bytes.append(probe, static_cast<std::size_t>(n));
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return bytes;
}

std::string TFile::ReadUpTo(std::size_t count, std::error_code& ec) {
  ec.clear();
  if (!IsOpen()) {
    NotOpen(ec);
    return "";
  }
  std::string bytes(count, '\0');
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::read(handle_->fd, bytes.data() + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ec = LastError();
      return "";
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return bytes;
}

bool TFile::WriteAll(std::string_view bytes, std::error_code& ec) {
  ec.clear();
  if (!IsOpen()) {
    NotOpen(ec);
    return false;
  }
  while (!bytes.empty()) {
    const ssize_t n = ::write(handle_->fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      ec = LastError();
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool TFile::Close(std::error_code& ec) {
  ec.clear();
  if (!IsOpen()) return true;
  const int rc = ::close(handle_->fd);
  handle_->fd = -1;
  if (rc != 0) ec = LastError();
  return rc == 0;
}

}  // namespace os
