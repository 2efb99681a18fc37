#include <cstdio>

#include "platform/os/temp_folder.h"
#include "platform/os/utf8_path.h"
#include "platform/os/win32_support.h"

namespace os {

// %TEMP% (GetTempPathW also looks at %TMP% and the user's profile), which Windows
// keeps per user.
std::filesystem::path TempRoot() {
  wchar_t buffer[MAX_PATH + 1];
  const DWORD n = ::GetTempPathW(MAX_PATH + 1, buffer);
  if (n == 0 || n > MAX_PATH) return L"C:\\Windows\\Temp";
  std::wstring root(buffer, n);
  if (root.size() > 3 && root.back() == L'\\') root.pop_back();
  return root;
}

std::string MakePrivateTempFolder(std::string_view stem, unsigned number) {
  const std::wstring base = (TempRoot() / PathFromUtf8(stem)).native();
  for (unsigned attempt = 0; attempt < 0x10000; ++attempt, ++number) {
    wchar_t hex[16];
    std::swprintf(hex, 16, L"%X", number & 0xFFFF);
    const std::wstring candidate = base + hex;
    // CreateDirectoryW neither follows a link nor reuses a folder that is there.
    if (::CreateDirectoryW(candidate.c_str(), nullptr)) return win32::Utf8(candidate);
    if (::GetLastError() != ERROR_ALREADY_EXISTS) return "";
  }
  return "";
}

}  // namespace os
