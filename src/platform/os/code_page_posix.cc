/*
 * Converts between Windows code pages and UTF-16 on POSIX through iconv, naming code page N as
 * "CPN". Decoding converts to UTF-16LE bytes and then packs each byte pair into a char16_t.
 * Encoding splits each char16_t into a little-endian byte pair and converts those bytes back. Each
 * call uses its own Converter, which owns one descriptor and runs the buffered conversion loop and
 * the final flush.
 */
#include <iconv.h>

#include <cerrno>
#include <stdexcept>

#include "platform/os/code_page.h"

namespace os {
namespace {

// For example, 1252 gives "CP1252". Whether iconv knows that name decides whether Converter's
// constructor throws.
std::string IconvName(int code_page) { return "CP" + std::to_string(code_page); }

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
  // converted. Returns false when a sequence stopped the conversion.
  bool Run(std::string_view& in, std::string& out) {
    // iconv takes a non-const char** for its source but only reads through it.
    char* src = const_cast<char*>(in.data());
    std::size_t src_left = in.size();
    while (src_left > 0) {
      char buffer[4096];
      char* dst = buffer;
      std::size_t dst_left = sizeof buffer;
      const std::size_t result = ::iconv(cd_, &src, &src_left, &dst, &dst_left);
      out.append(buffer, sizeof buffer - dst_left);
      // E2BIG only means the 4096-byte buffer filled, and its output is already appended, so the
      // loop goes round again. Any other error stops the conversion with `in` advanced to the byte
      // that stopped it.
      if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
        in.remove_prefix(in.size() - src_left);
        return false;
      }
    }
    in.remove_prefix(in.size());
    // A converter may hold back a character that a following one could combine with.
    char buffer[64];
    char* dst = buffer;
    std::size_t dst_left = sizeof buffer;
    ::iconv(cd_, nullptr, nullptr, &dst, &dst_left);
    out.append(buffer, sizeof buffer - dst_left);
    return true;
  }

 private:
  iconv_t cd_;
};

}  // namespace

int SystemAnsiCodePage() { return 1252; }

bool DecodeCodePage(int code_page, std::string_view& bytes, std::u16string& out) {
  Converter converter("UTF-16LE", IconvName(code_page));
  std::string utf16;
  const bool complete = converter.Run(bytes, utf16);
  // Bytes pair low first, so 0x41 followed by 0x00 gives u'A'. The i + 1 bound drops a lone
  // trailing byte.
  for (std::size_t i = 0; i + 1 < utf16.size(); i += 2) {
    out += static_cast<char16_t>(static_cast<unsigned char>(utf16[i]) |
                                 static_cast<unsigned>(static_cast<unsigned char>(utf16[i + 1])) << 8);
  }
  return complete;
}

bool EncodeCodePage(int code_page, std::u16string_view chars, std::string& out) {
  std::string utf16;
  utf16.reserve(chars.size() * 2);
  for (char16_t u : chars) {
    // The low byte goes first to match the "UTF-16LE" name given to iconv. A surrogate pair passes
    // as two separate units.
    utf16 += static_cast<char>(u & 0xFF);
    utf16 += static_cast<char>(u >> 8);
  }
  Converter converter(IconvName(code_page), "UTF-16LE");
  std::string_view in(utf16);
  return converter.Run(in, out);
}

}  // namespace os
