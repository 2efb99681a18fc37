#pragma once

// Helpers shared by the Windows implementations of the platform layer; included only by
// the *_win32.cc files.

#include <windows.h>

#include <string>
#include <string_view>
#include <system_error>

namespace os::win32 {

// UTF-8 text as UTF-16 for the wide API, and back. Malformed UTF-8 reads as U+FFFD.
std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

// The calling thread's last error as an error code: the portable condition where one
// fits (so that callers can test std::errc::file_exists and the like), else the
// system's own code with its message.
std::error_code LastError();
std::error_code ErrorCode(DWORD error);

// A handle closed when it goes.
class THandle {
 public:
  explicit THandle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
  ~THandle() { Reset(); }
  THandle(THandle&& other) noexcept : handle_(other.Release()) {}
  THandle& operator=(THandle&& other) noexcept {
    Reset(other.Release());
    return *this;
  }
  THandle(const THandle&) = delete;
  THandle& operator=(const THandle&) = delete;

  HANDLE Get() const { return handle_; }
  bool IsValid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  HANDLE Release() {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return handle;
  }
  void Reset(HANDLE handle = INVALID_HANDLE_VALUE) {
    if (IsValid()) ::CloseHandle(handle_);
    handle_ = handle;
  }

 private:
  HANDLE handle_;
};

// Opens `path` for the access given, sharing it with every other reader and writer;
// `flags` adds FILE_FLAG_* values (FILE_FLAG_BACKUP_SEMANTICS opens folders).
THandle OpenPath(const std::wstring& path, DWORD access, DWORD disposition, DWORD flags);

}  // namespace os::win32
