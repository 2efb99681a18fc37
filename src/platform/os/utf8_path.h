#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace os {

// Paths from our UTF-8 text and back. Everywhere a string becomes a path it goes through
// here: on Windows the C++ library reads a plain std::string through the C runtime's
// code page, not as UTF-8, and names with other letters than ASCII would go wrong.
// On Windows, text that is not valid UTF-8 names no file: PathFromUtf8 raises
// std::filesystem::filesystem_error for it (on POSIX the bytes are the name).
inline std::filesystem::path PathFromUtf8(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string Utf8FromPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// A path parameter: a std::filesystem::path as it is, or UTF-8 text through PathFromUtf8.
// The platform layer and rtl take file names as this, so that a caller's string never
// becomes a path by the C++ library's own conversion.
class TPathArg {
 public:
  // Implicit by design: callers pass a path or text alike.
  TPathArg(const std::filesystem::path& path) : path_(path) {}
  TPathArg(std::filesystem::path&& path) : path_(std::move(path)) {}
  TPathArg(const std::string& utf8) : path_(PathFromUtf8(utf8)) {}
  TPathArg(std::string_view utf8) : path_(PathFromUtf8(utf8)) {}
  TPathArg(const char* utf8) : path_(PathFromUtf8(utf8)) {}

  const std::filesystem::path& Path() const { return path_; }
  operator const std::filesystem::path&() const { return path_; }
  // The path as UTF-8 text, for messages.
  std::string Text() const { return Utf8FromPath(path_); }

 private:
  std::filesystem::path path_;
};

}  // namespace os
