/*
 * Converts text between UTF-8 and the UTF-16 of the wide Windows API, and turns Win32 error
 * numbers into portable std::errc conditions where one fits. OpenPath opens a file or folder with
 * full sharing and hands the handle to THandle, which closes it.
 */
#include "platform/os/win32_support.h"

namespace os::win32 {

// Uses the two-call pattern: the first call, with no buffer, returns the length in UTF-16 units;
// the second fills a string of exactly that size. Empty input returns at once, so the API is never
// called with a zero length.
std::wstring Wide(std::string_view utf8) {
  if (utf8.empty()) return L"";
  // The length is passed explicitly rather than -1, so the view needs no terminating null and the
  // result holds none.
  const int size = static_cast<int>(utf8.size());
  const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), n);
  return wide;
}

// Mirrors Wide: a sizing call, then a call that fills the string.
std::string Utf8(std::wstring_view wide) {
  if (wide.empty()) return "";
  const int size = static_cast<int>(wide.size());
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(n), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), n, nullptr, nullptr);
  return utf8;
}

std::error_code ErrorCode(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      return std::make_error_code(std::errc::no_such_file_or_directory);
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return std::make_error_code(std::errc::file_exists);
    case ERROR_ACCESS_DENIED:
      return std::make_error_code(std::errc::permission_denied);
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return std::make_error_code(std::errc::device_or_resource_busy);
    case ERROR_NOT_SAME_DEVICE:
      return std::make_error_code(std::errc::cross_device_link);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return std::make_error_code(std::errc::no_space_on_device);
    case ERROR_DIRECTORY:
      return std::make_error_code(std::errc::not_a_directory);
    case ERROR_DIR_NOT_EMPTY:
      return std::make_error_code(std::errc::directory_not_empty);
    case ERROR_INVALID_NAME:
      return std::make_error_code(std::errc::invalid_argument);
    case ERROR_WRITE_PROTECT:
      return std::make_error_code(std::errc::read_only_file_system);
    default:
      // Any error not listed keeps the system's own number, so its message comes from
      // system_category.
      return {static_cast<int>(error), std::system_category()};
  }
}

// Must run right after the failing call, before any other API call replaces the thread's last
// error.
std::error_code LastError() { return ErrorCode(::GetLastError()); }

THandle OpenPath(const std::wstring& path, DWORD access, DWORD disposition, DWORD flags) {
  constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  // Sharing read, write and delete means this open never blocks other openers, renames or deletes.
  // On failure the THandle is not valid and nothing is closed; the caller reads LastError at once.
  return THandle(::CreateFileW(path.c_str(), access, kShareAll, nullptr, disposition, flags, nullptr));
}

}  // namespace os::win32
