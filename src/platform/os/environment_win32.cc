#include <windows.h>

#include "platform/os/environment.h"

namespace os {
namespace {

std::wstring Wide(const std::string& text) {
  if (text.empty()) return L"";
  const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
  return wide;
}

std::string Utf8(const std::wstring& wide) {
  if (wide.empty()) return "";
  const int n =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), n, nullptr, nullptr);
  return text;
}

}  // namespace

// The C runtime keeps a copy of the environment of its own, which getenv reads; both it
// and the process's block (which CreateProcessW passes on, and which alone can hold an
// empty value) are changed, and the block is what is read.

std::optional<std::string> GetEnv(const std::string& name) {
  const std::wstring wide_name = Wide(name);
  SetLastError(ERROR_SUCCESS);
  const DWORD size = GetEnvironmentVariableW(wide_name.c_str(), nullptr, 0);
  if (size == 0) {
    if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
    return std::string();
  }
  std::wstring value(size, L'\0');
  value.resize(GetEnvironmentVariableW(wide_name.c_str(), value.data(), size));
  return Utf8(value);
}

void SetEnv(const std::string& name, const std::string& value) {
  ::_wputenv_s(Wide(name).c_str(), Wide(value).c_str());
  ::SetEnvironmentVariableW(Wide(name).c_str(), Wide(value).c_str());
}

void UnsetEnv(const std::string& name) {
  ::_wputenv_s(Wide(name).c_str(), L"");  // an empty value removes it from the runtime's copy
  ::SetEnvironmentVariableW(Wide(name).c_str(), nullptr);
}

}  // namespace os
