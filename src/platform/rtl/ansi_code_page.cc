#include "platform/rtl/ansi_code_page.h"

#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "platform/os/code_page.h"
#include "platform/rtl/codepage.h"

namespace rtl {
namespace {

constexpr int kSingleByte[] = {874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258};
constexpr int kMultibyte[] = {932, 936, 949, 950};
// A byte 0x80..0xFF becomes 0xDC80..0xDCFF, a lone low surrogate, which decoded text never holds
// without a high surrogate before it.
constexpr char16_t kEscape = 0xDC00;  // plus the byte: a byte that begins no character

bool Contains(const int* begin, const int* end, int number) {
  for (const int* p = begin; p != end; ++p) {
    if (*p == number) return true;
  }
  return false;
}

bool IsSingleByte(int number) { return Contains(std::begin(kSingleByte), std::end(kSingleByte), number); }
bool IsMultibyte(int number) { return Contains(std::begin(kMultibyte), std::end(kMultibyte), number); }

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u < 0xDC00; }
bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u < 0xE000; }

// An escaped byte: a low surrogate of the escape range that follows no high surrogate.
bool IsEscape(std::u16string_view units, std::size_t i) {
  // A low surrogate after a high one belongs to a real character, so it is not taken for an
  // escape.
  return units[i] >= kEscape + 0x80 && units[i] <= kEscape + 0xFF && (i == 0 || !IsHighSurrogate(units[i - 1]));
}

char16_t Windows1252Char(unsigned char byte) {
  const std::string utf8 = FromCodePage(std::string_view(reinterpret_cast<const char*>(&byte), 1));
  std::size_t pos = 0;
  return static_cast<char16_t>(NextCodePoint(utf8, pos));
}

// What the system reads from one byte alone; the byte's own value when that is no
// character.
char16_t SingleByteChar(int number, unsigned char byte) {
  std::string_view in(reinterpret_cast<const char*>(&byte), 1);
  std::u16string out;
  // A byte the system rejects, or reads as more than one unit, keeps its own value: 0x81 becomes
  // U+0081.
  if (!os::DecodeCodePage(number, in, out) || out.size() != 1) return byte;
  return out[0];
}

}  // namespace

bool AnsiCodePage::IsSupported(int number) { return IsSingleByte(number) || IsMultibyte(number); }

std::string AnsiCodePage::SupportedList() { return "874, 932, 936, 949, 950, 1250 to 1258"; }

const AnsiCodePage& AnsiCodePage::Get(int number) {
  if (!IsSupported(number)) {
    throw std::invalid_argument("Code page " + std::to_string(number) + " is not supported; the ANSI code pages are " +
                                SupportedList());
  }
  // The pages are never freed, so the returned reference stays valid for the program's life. The
  // lock lets only one thread create each page.
  static std::mutex mutex;
  static std::map<int, std::unique_ptr<AnsiCodePage>> pages;
  const std::lock_guard<std::mutex> lock(mutex);
  std::unique_ptr<AnsiCodePage>& page = pages[number];
  if (!page) page.reset(new AnsiCodePage(number));
  return *page;
}

AnsiCodePage::AnsiCodePage(int number) : number_(number), single_byte_(IsSingleByte(number)) {
  if (!single_byte_) return;
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    // Bytes below 0x80 map to themselves. Page 1252 comes from FromCodePage, and every other
    // single-byte page from the system.
    table_[byte] = b < 0x80 ? byte : number != 1252 ? SingleByteChar(number, byte) : Windows1252Char(byte);
    // emplace keeps an existing key, so when two bytes read as the same character, the lower byte
    // is the one Encode writes.
    reverse_.emplace(table_[byte], static_cast<char>(byte));
  }
}

std::u16string AnsiCodePage::Decode(std::string_view bytes) const {
  if (!single_byte_) return DecodeMultibyte(bytes);
  std::u16string chars(bytes.size(), u'\0');
  // One unit per byte, so the output has the input's length.
  for (std::size_t i = 0; i < bytes.size(); ++i) chars[i] = table_[static_cast<unsigned char>(bytes[i])];
  return chars;
}

std::optional<std::string> AnsiCodePage::Encode(std::u16string_view chars) const {
  if (!single_byte_) return EncodeMultibyte(chars);
  std::string bytes(chars.size(), '\0');
  for (std::size_t i = 0; i < chars.size(); ++i) {
    if (chars[i] < 0x80) {
      bytes[i] = static_cast<char>(chars[i]);
      continue;
    }
    const auto found = reverse_.find(chars[i]);
    // One character missing from the page makes the whole conversion fail; nothing partial is
    // returned.
    if (found == reverse_.end()) return std::nullopt;
    bytes[i] = found->second;
  }
  return bytes;
}

// Each failed decode moves the first byte into the output as an escape unit and retries with the
// rest. The loop stops once a decode succeeds or no bytes are left.
std::u16string AnsiCodePage::DecodeMultibyte(std::string_view bytes) const {
  std::u16string chars;
  chars.reserve(bytes.size());
  while (!os::DecodeCodePage(number_, bytes, chars)) {
    if (bytes.empty()) break;
    // A byte that begins no character (or a character cut short).
    chars += static_cast<char16_t>(kEscape + static_cast<unsigned char>(bytes.front()));
    bytes.remove_prefix(1);
  }
  return chars;
}

std::optional<std::string> AnsiCodePage::EncodeMultibyte(std::u16string_view chars) const {
  std::string bytes;
  std::size_t run = 0;  // start of the characters not yet converted
  for (std::size_t i = 0; i < chars.size(); ++i) {
    if (!IsEscape(chars, i)) continue;
    if (!os::EncodeCodePage(number_, chars.substr(run, i - run), bytes)) return std::nullopt;
    // The escape unit gives back its byte: 0xDC81 is written as 0x81.
    bytes += static_cast<char>(chars[i] - kEscape);
    run = i + 1;
  }
  if (!os::EncodeCodePage(number_, chars.substr(run), bytes)) return std::nullopt;
  // Escaped bytes next to others may read back as another character.
  if (Decode(bytes) != chars) return std::nullopt;
  return bytes;
}

std::string AnsiCodePage::ToUtf8(std::string_view bytes) const {
  const std::u16string chars = Decode(bytes);
  std::string utf8;
  std::size_t run = 0;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    // Single-byte pages have no escapes, so their text converts in one piece.
    if (single_byte_ || !IsEscape(chars, i)) continue;
    utf8 += Utf16ToUtf8(std::u16string_view(chars).substr(run, i - run));
    utf8 += static_cast<char>(chars[i] - kEscape);  // no character: the byte as it is
    run = i + 1;
  }
  return utf8 + Utf16ToUtf8(std::u16string_view(chars).substr(run));
}

std::string Utf16ToUtf8(std::u16string_view units) {
  std::string utf8;
  utf8.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t cp = units[i];
    if (IsHighSurrogate(units[i]) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
      // Joins a surrogate pair: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A
      // surrogate without its partner passes on as it is.
      cp = 0x10000 + ((static_cast<char32_t>(units[i]) - 0xD800) << 10) + (units[i + 1] - 0xDC00);
      ++i;
    }
    AppendUtf8(utf8, cp);
  }
  return utf8;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string units;
  units.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const char32_t cp = NextCodePoint(utf8, pos);
    if (cp >= 0x10000) {
      // Splits the code point: 0x1F600 leaves 0xF600, giving D83D for its top ten bits and DE00
      // for its bottom ten.
      units += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      units += static_cast<char16_t>(cp);
    }
  }
  return units;
}

}  // namespace rtl
