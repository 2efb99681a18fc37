#include "platform/rtl/ansi_code_page.h"

#include <iconv.h>

#include <cerrno>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "platform/rtl/codepage.h"

namespace rtl {
namespace {

constexpr int kSingleByte[] = {874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258};
constexpr int kMultibyte[] = {932, 936, 949, 950};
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
  return units[i] >= kEscape + 0x80 && units[i] <= kEscape + 0xFF && (i == 0 || !IsHighSurrogate(units[i - 1]));
}

// One iconv conversion descriptor, closed when it goes.
class Converter {
 public:
  Converter(const std::string& to, const std::string& from) : cd_(::iconv_open(to.c_str(), from.c_str())) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error("The C library cannot convert between " + from + " and " + to + " (iconv)");
    }
  }
  ~Converter() { ::iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts from `in` onwards, appending to `out`; advances `in` past what was
  // converted. Returns 0, or the errno that stopped the conversion.
  int Run(std::string_view& in, std::string& out) {
    char* src = const_cast<char*>(in.data());
    std::size_t src_left = in.size();
    while (src_left > 0) {
      char buffer[4096];
      char* dst = buffer;
      std::size_t dst_left = sizeof buffer;
      const std::size_t result = ::iconv(cd_, &src, &src_left, &dst, &dst_left);
      out.append(buffer, sizeof buffer - dst_left);
      if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
        const int error = errno;
        in.remove_prefix(in.size() - src_left);
        ::iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        return error;
      }
    }
    in.remove_prefix(in.size());
    // A converter may hold back a character that a following one could combine with.
    char buffer[64];
    char* dst = buffer;
    std::size_t dst_left = sizeof buffer;
    ::iconv(cd_, nullptr, nullptr, &dst, &dst_left);
    out.append(buffer, sizeof buffer - dst_left);
    return 0;
  }

 private:
  iconv_t cd_;
};

std::string IconvName(int number) { return "CP" + std::to_string(number); }

void AppendUtf16Le(std::u16string& out, std::string_view bytes) {
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    out += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                 static_cast<unsigned>(static_cast<unsigned char>(bytes[i + 1])) << 8);
  }
}

std::string Utf16Le(std::u16string_view units) {
  std::string bytes;
  bytes.reserve(units.size() * 2);
  for (char16_t u : units) {
    bytes += static_cast<char>(u & 0xFF);
    bytes += static_cast<char>(u >> 8);
  }
  return bytes;
}

char16_t Windows1252Char(unsigned char byte) {
  const std::string utf8 = FromCodePage(std::string_view(reinterpret_cast<const char*>(&byte), 1));
  std::size_t pos = 0;
  return static_cast<char16_t>(NextCodePoint(utf8, pos));
}

// What iconv reads from one byte alone; the byte's own value when that is no character.
char16_t SingleByteChar(Converter& converter, unsigned char byte) {
  std::string_view in(reinterpret_cast<const char*>(&byte), 1);
  std::string out;
  if (converter.Run(in, out) != 0 || out.size() != 2) return byte;
  return static_cast<char16_t>(static_cast<unsigned char>(out[0]) | static_cast<unsigned char>(out[1]) << 8);
}

}  // namespace

bool AnsiCodePage::IsSupported(int number) { return IsSingleByte(number) || IsMultibyte(number); }

std::string AnsiCodePage::SupportedList() { return "874, 932, 936, 949, 950, 1250 to 1258"; }

const AnsiCodePage& AnsiCodePage::Get(int number) {
  if (!IsSupported(number)) {
    throw std::invalid_argument("Code page " + std::to_string(number) + " is not supported; the ANSI code pages are " +
                                SupportedList());
  }
  static std::mutex mutex;
  static std::map<int, std::unique_ptr<AnsiCodePage>> pages;
  const std::lock_guard<std::mutex> lock(mutex);
  std::unique_ptr<AnsiCodePage>& page = pages[number];
  if (!page) page.reset(new AnsiCodePage(number));
  return *page;
}

AnsiCodePage::AnsiCodePage(int number) : number_(number), single_byte_(IsSingleByte(number)) {
  if (!single_byte_) return;
  std::unique_ptr<Converter> converter;
  if (number != 1252) converter = std::make_unique<Converter>("UTF-16LE", IconvName(number));
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    table_[byte] = b < 0x80 ? byte : converter ? SingleByteChar(*converter, byte) : Windows1252Char(byte);
    reverse_.emplace(table_[byte], static_cast<char>(byte));
  }
}

std::u16string AnsiCodePage::Decode(std::string_view bytes) const {
  if (!single_byte_) return DecodeMultibyte(bytes);
  std::u16string chars(bytes.size(), u'\0');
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
    if (found == reverse_.end()) return std::nullopt;
    bytes[i] = found->second;
  }
  return bytes;
}

std::u16string AnsiCodePage::DecodeMultibyte(std::string_view bytes) const {
  Converter converter("UTF-16LE", IconvName(number_));
  std::u16string chars;
  chars.reserve(bytes.size());
  std::string utf16;
  while (!bytes.empty()) {
    utf16.clear();
    const int error = converter.Run(bytes, utf16);
    AppendUtf16Le(chars, utf16);
    if (error == 0) break;
    if (!bytes.empty()) {  // a byte that begins no character (or a character cut short)
      chars += static_cast<char16_t>(kEscape + static_cast<unsigned char>(bytes.front()));
      bytes.remove_prefix(1);
    }
  }
  return chars;
}

std::optional<std::string> AnsiCodePage::EncodeMultibyte(std::u16string_view chars) const {
  Converter converter(IconvName(number_), "UTF-16LE");
  std::string bytes;
  std::size_t run = 0;  // start of the characters not yet converted
  auto flush = [&](std::size_t end) {
    const std::string utf16 = Utf16Le(chars.substr(run, end - run));
    std::string_view in(utf16);
    return converter.Run(in, bytes) == 0;
  };
  for (std::size_t i = 0; i < chars.size(); ++i) {
    if (!IsEscape(chars, i)) continue;
    if (!flush(i)) return std::nullopt;
    bytes += static_cast<char>(chars[i] - kEscape);
    run = i + 1;
  }
  if (!flush(chars.size())) return std::nullopt;
  // Escaped bytes next to others may read back as another character.
  if (Decode(bytes) != chars) return std::nullopt;
  return bytes;
}

std::string AnsiCodePage::ToUtf8(std::string_view bytes) const {
  const std::u16string chars = Decode(bytes);
  std::string utf8;
  std::size_t run = 0;
  for (std::size_t i = 0; i < chars.size(); ++i) {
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
      units += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      units += static_cast<char16_t>(cp);
    }
  }
  return units;
}

}  // namespace rtl
