#include <windows.h>

#include <stdexcept>

#include "platform/os/code_page.h"

namespace os {
namespace {

// The bytes of the one character at the start of `bytes`: two for a lead byte of a
// double-byte code page, else one.
std::size_t CharacterLength(UINT code_page, std::string_view bytes) {
  return bytes.size() >= 2 && ::IsDBCSLeadByteEx(code_page, static_cast<BYTE>(bytes[0])) ? 2 : 1;
}

// Appends the characters of `bytes`; false when they are not all valid characters.
bool DecodeWhole(UINT code_page, std::string_view bytes, std::u16string& out) {
  if (bytes.empty()) return true;
  const int size = static_cast<int>(bytes.size());
  const int units = ::MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
  if (units <= 0) return false;
  const std::size_t start = out.size();
  out.resize(start + static_cast<std::size_t>(units));
  ::MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, bytes.data(), size, reinterpret_cast<wchar_t*>(&out[start]),
                        units);
  return true;
}

}  // namespace

int SystemAnsiCodePage() { return static_cast<int>(::GetACP()); }

bool DecodeCodePage(int code_page, std::string_view& bytes, std::u16string& out) {
  const auto page = static_cast<UINT>(code_page);
  if (!::IsValidCodePage(page)) {
    throw std::runtime_error("The system cannot convert from code page " + std::to_string(code_page));
  }
  if (DecodeWhole(page, bytes, out)) {
    bytes.remove_prefix(bytes.size());
    return true;
  }
  // Some byte begins no character: decode one character at a time up to it.
  while (!bytes.empty()) {
    const std::size_t length = CharacterLength(page, bytes);
    if (!DecodeWhole(page, bytes.substr(0, length), out)) return false;
    bytes.remove_prefix(length);
  }
  return true;
}

bool EncodeCodePage(int code_page, std::u16string_view chars, std::string& out) {
  if (chars.empty()) return true;
  const auto page = static_cast<UINT>(code_page);
  const auto* wide = reinterpret_cast<const wchar_t*>(chars.data());
  const int size = static_cast<int>(chars.size());
  BOOL defaulted = FALSE;
  const int length = ::WideCharToMultiByte(page, WC_NO_BEST_FIT_CHARS, wide, size, nullptr, 0, nullptr, &defaulted);
  if (length <= 0 || defaulted) return false;
  const std::size_t start = out.size();
  out.resize(start + static_cast<std::size_t>(length));
  ::WideCharToMultiByte(page, WC_NO_BEST_FIT_CHARS, wide, size, &out[start], length, nullptr, &defaulted);
  return !defaulted;
}

}  // namespace os
