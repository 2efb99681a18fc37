#include "platform/os/user_folders.h"
#include "platform/os/win32_support.h"

namespace os {

// %APPDATA%, where Windows programs keep a user's settings (roaming with the profile).
std::filesystem::path UserSettingsFolder() {
  const DWORD size = ::GetEnvironmentVariableW(L"APPDATA", nullptr, 0);
  if (size == 0) return L"AppData";
  std::wstring value(size, L'\0');
  value.resize(::GetEnvironmentVariableW(L"APPDATA", value.data(), size));
  return value;
}

}  // namespace os
