#include "platform/os/file.h"
#include "platform/os/file_system.h"
#include "platform/os/utf8_path.h"
#include "platform/os/win32_support.h"

namespace os {

struct TFile::Handle {
  win32::THandle file;
};

namespace {

// What reading or writing a file that is not open gives, instead of a crash.
void NotOpen(std::error_code& ec) { ec = std::make_error_code(std::errc::bad_file_descriptor); }

}  // namespace

TFile::TFile() = default;
TFile::~TFile() = default;
TFile::TFile(TFile&& other) noexcept = default;
TFile& TFile::operator=(TFile&& other) noexcept = default;
TFile::TFile(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}

TFile TFile::OpenForReading(const TPathArg& path, std::error_code& ec) {
  ec.clear();
  const DWORD attributes = ::GetFileAttributesW(path.Path().c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    ec = std::make_error_code(std::errc::is_a_directory);
    return TFile();
  }
  win32::THandle file = win32::OpenPath(path.Path().native(), GENERIC_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
  if (!file.IsValid()) ec = win32::LastError();
  return ec ? TFile() : TFile(std::make_unique<Handle>(std::move(file)));
}

TFile TFile::CreateNew(const TPathArg& path, std::error_code& ec) {
  ec.clear();
  win32::THandle file = win32::OpenPath(path.Path().native(), GENERIC_WRITE, CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
  if (!file.IsValid()) ec = win32::LastError();
  return ec ? TFile() : TFile(std::make_unique<Handle>(std::move(file)));
}

TFile TFile::CreateOrTruncate(const TPathArg& path, std::error_code& ec) {
  ec.clear();
  win32::THandle file = win32::OpenPath(path.Path().native(), GENERIC_WRITE, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL);
  if (!file.IsValid()) ec = win32::LastError();
  return ec ? TFile() : TFile(std::make_unique<Handle>(std::move(file)));
}

bool TFile::IsOpen() const { return handle_ && handle_->file.IsValid(); }

std::string TFile::ReadAll(std::error_code& ec) {
  ec.clear();
  if (!IsOpen()) {
    NotOpen(ec);
    return "";
  }
  const HANDLE file = handle_->file.Get();
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(file, &size)) {
    ec = win32::LastError();
    return "";
  }
  std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
  std::size_t done = 0;
  char probe[4096];  // past the size asked for: the end of the file, or what it grew by
  while (true) {
    const bool full = done == bytes.size();
    char* target = full ? probe : bytes.data() + done;
    const std::size_t wanted = full ? sizeof probe : std::min<std::size_t>(bytes.size() - done, 1u << 30);
    DWORD n = 0;
    if (!::ReadFile(file, target, static_cast<DWORD>(wanted), &n, nullptr)) {
      ec = win32::LastError();
      return "";
    }
    if (n == 0) break;
    if (full) bytes.append(probe, n);
    done += n;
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
    DWORD n = 0;
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(count - done, 1u << 30));
    if (!::ReadFile(handle_->file.Get(), bytes.data() + done, chunk, &n, nullptr)) {
      ec = win32::LastError();
      return "";
    }
    if (n == 0) break;
    done += n;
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
    DWORD n = 0;
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    if (!::WriteFile(handle_->file.Get(), bytes.data(), chunk, &n, nullptr)) {
      ec = win32::LastError();
      return false;
    }
    bytes.remove_prefix(n);
  }
  return true;
}

bool TFile::Close(std::error_code& ec) {
  ec.clear();
  if (!IsOpen()) return true;
  const bool closed = ::CloseHandle(handle_->file.Release()) != 0;
  if (!closed) ec = win32::LastError();
  return closed;
}

}  // namespace os
