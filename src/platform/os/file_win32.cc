/*
 * Implements TFile over a Win32 handle held in a heap-allocated Handle. The three factories open
 * or create the file through win32::OpenPath; on failure they return a closed TFile with ec set.
 * Reads and writes move at most a gigabyte per call and return the count moved. Close gives the
 * handle back and reports the close error. Every method but IsOpen and Close reaches through
 * handle_ and expects an open file.
 */
#include <algorithm>

#include "platform/os/file.h"
#include "platform/os/file_system.h"
#include "platform/os/utf8_path.h"
#include "platform/os/win32_support.h"

namespace os {

// Holds the handle wrapper; moving a TFile moves only the pointer to it.
struct TFile::Handle {
  win32::THandle file;
};

namespace {

// A single call moves at most a DWORD's worth; a gigabyte keeps well below it.
constexpr std::size_t kMostPerCall = std::size_t{1} << 30;

}  // namespace

TFile::TFile() = default;
TFile::~TFile() = default;
TFile::TFile(TFile&& other) noexcept = default;
TFile& TFile::operator=(TFile&& other) noexcept = default;
TFile::TFile(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}

TFile TFile::OpenForReading(const TPathArg& path, std::error_code& ec) {
  ec.clear();
  // Folders are refused first so the caller gets is_a_directory rather than the open's own error;
  // a missing path passes on to the open, which sets ec.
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
  // CREATE_NEW fails when the file exists, so an existing file is never overwritten.
  win32::THandle file = win32::OpenPath(path.Path().native(), GENERIC_WRITE, CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
  if (!file.IsValid()) ec = win32::LastError();
  return ec ? TFile() : TFile(std::make_unique<Handle>(std::move(file)));
}

TFile TFile::CreateOrTruncate(const TPathArg& path, std::error_code& ec) {
  ec.clear();
  // CREATE_ALWAYS empties an existing file or makes a new one.
  win32::THandle file = win32::OpenPath(path.Path().native(), GENERIC_WRITE, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL);
  if (!file.IsValid()) ec = win32::LastError();
  return ec ? TFile() : TFile(std::make_unique<Handle>(std::move(file)));
}

bool TFile::IsOpen() const { return handle_ && handle_->file.IsValid(); }

std::size_t TFile::CurrentSize(std::error_code& ec) {
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(handle_->file.Get(), &size)) ec = win32::LastError();
  // When the call fails, ec is set and size is still zero, so 0 is returned.
  return static_cast<std::size_t>(size.QuadPart);
}

std::size_t TFile::ReadSome(char* buffer, std::size_t size, std::error_code& ec) {
  DWORD n = 0;
  // A 3 GiB request reads 1 GiB and the caller loops for the rest; a successful read of 0 bytes
  // means end of file.
  const auto chunk = static_cast<DWORD>(std::min(size, kMostPerCall));
  if (!::ReadFile(handle_->file.Get(), buffer, chunk, &n, nullptr)) ec = win32::LastError();
  return n;
}

std::size_t TFile::WriteSome(const char* bytes, std::size_t size, std::error_code& ec) {
  DWORD n = 0;
  const auto chunk = static_cast<DWORD>(std::min(size, kMostPerCall));
  if (!::WriteFile(handle_->file.Get(), bytes, chunk, &n, nullptr)) ec = win32::LastError();
  return n;
}

bool TFile::Close(std::error_code& ec) {
  ec.clear();
  if (!IsOpen()) return true;
  // The handle is closed here so that its error can be reported to the caller.
  const bool closed = ::CloseHandle(handle_->file.Release()) != 0;
  if (!closed) ec = win32::LastError();
  return closed;
}

}  // namespace os
