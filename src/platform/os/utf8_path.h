#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace os {

// Paths from our UTF-8 text and back. Everywhere a string becomes a path it goes through
// here: on Windows the C++ library reads a plain std::string through the C runtime's
// code page, not as UTF-8, and names with other letters than ASCII would go wrong.
inline std::filesystem::path PathFromUtf8(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string Utf8FromPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace os
