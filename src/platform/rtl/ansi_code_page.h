#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace rtl {

// A Windows ANSI code page: how the 8-bit text of a project made on a system with that
// code page reads as UTF-16, and back. Windows-1252 uses our own table; the others come
// from the system's conversions. Every byte string decodes, and an encoded string is only
// offered when it reads back to the same characters, so that bytes survive a decode and
// encode unchanged.
class AnsiCodePage {
 public:
  // The code page of the given number. Raises std::invalid_argument, naming the code
  // pages there are, for any other number.
  static const AnsiCodePage& Get(int number);
  static const AnsiCodePage& Windows1252() { return Get(1252); }
  static bool IsSupported(int number);
  // "874, 932, 936, 949, 950, 1250 to 1258": for help texts and messages.
  static std::string SupportedList();

  int Number() const { return number_; }

  // The characters of the bytes. In a single-byte code page a byte that stands for no
  // character reads as the code point of its own value (as Windows reads it); in a
  // multibyte one a byte that begins no valid character reads as U+DC00 plus its value.
  std::u16string Decode(std::string_view bytes) const;
  // The bytes of the characters, or nullopt when some character has none in this code
  // page.
  std::optional<std::string> Encode(std::u16string_view chars) const;
  // The bytes as UTF-8 (for a file name that the text names).
  std::string ToUtf8(std::string_view bytes) const;

  AnsiCodePage(const AnsiCodePage&) = delete;
  AnsiCodePage& operator=(const AnsiCodePage&) = delete;

 private:
  explicit AnsiCodePage(int number);
  std::u16string DecodeMultibyte(std::string_view bytes) const;
  std::optional<std::string> EncodeMultibyte(std::u16string_view chars) const;

  int number_;
  bool single_byte_;
  std::array<char16_t, 256> table_{};           // single-byte pages: byte -> character
  std::unordered_map<char16_t, char> reverse_;  // single-byte pages: character -> byte
};

// UTF-16 to UTF-8; a unit that is half of no pair is written as the code point itself.
std::string Utf16ToUtf8(std::u16string_view units);
// UTF-8 to UTF-16; a malformed byte reads as its own value.
std::u16string Utf8ToUtf16(std::string_view utf8);

}  // namespace rtl
