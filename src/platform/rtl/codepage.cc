/*
 * Converts between UTF-8 and Windows-1252 bytes. Bytes below 0x80 and from 0xA0 up stand for the
 * code point of the same value, and 0x80 to 0x9F go through kHighControls. ToCodePage copies ASCII
 * runs as they are and maps every other character back through NextCodePoint and CodePointToByte.
 * FromCodePage writes each byte's code point with AppendUtf8.
 */
#include "platform/rtl/codepage.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace rtl {
namespace {

// Windows-1252 bytes 0x80..0x9F; the undefined ones keep their own value.
constexpr std::array<char32_t, 32> kHighControls = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t ByteToCodePoint(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
  return byte;
}

// The byte for a code point, or -1 when the code page has none.
int CodePointToByte(char32_t cp) {
  // U+00E9 gives 0xE9 directly; U+20AC is found at index 0 of the table and gives 0x80; U+0100
  // gives -1.
  if (cp < 0x80 || (cp >= 0xA0 && cp < 0x100)) return static_cast<int>(cp);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == cp) return static_cast<int>(0x80 + i);
  }
  return -1;
}

int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

}  // namespace

char32_t NextCodePoint(std::string_view utf8, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(utf8[pos]);
  const int length = SequenceLength(lead);
  // A bad lead byte, or a sequence cut short by the end of the text, consumes one byte and returns
  // it as a code point. So a lone trailing 0xC3 reads as U+00C3.
  if (length <= 1 || pos + length > utf8.size()) {
    ++pos;
    return lead;
  }
  // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for two, three or four
  // bytes. For example, C3 A9 gives (0x03 << 6) | 0x29 = U+00E9.
  char32_t cp = lead & (0xFF >> (length + 1));
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(utf8[pos + i]);
    if ((next & 0xC0) != 0x80) {
      ++pos;
      return lead;
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  pos += length;
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool IsAscii(std::string_view text) {
  std::size_t i = 0;
  // memcpy reads the word with no alignment requirement. The mask has the high bit of every byte
  // set, so byte order does not matter.
  for (; i + 8 <= text.size(); i += 8) {  // eight bytes at a time
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, sizeof word);
    if (word & 0x8080808080808080ull) return false;
  }
  for (; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
  }
  return true;
}

std::string ToCodePage(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t run = pos;
    while (pos < utf8.size() && static_cast<unsigned char>(utf8[pos]) < 0x80) ++pos;
    out.append(utf8, run, pos - run);  // ASCII stays as it is
    if (pos == utf8.size()) break;
    const int byte = CodePointToByte(NextCodePoint(utf8, pos));
    out += byte < 0 ? '?' : static_cast<char>(byte);
  }
  return out;
}

std::string FromCodePage(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  // Each byte becomes one to three UTF-8 bytes, so the reserve is only a lower bound.
  for (char c : bytes) AppendUtf8(out, ByteToCodePoint(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace rtl
