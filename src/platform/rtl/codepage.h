#pragma once

#include <string>
#include <string_view>

namespace rtl {

// The 8-bit "ANSI" code page in which the system reads and writes text files.
// Windows-1252, mapped so that every byte value round-trips: the five bytes that
// Windows-1252 leaves undefined map to the C1 control characters of the same value.

// Converts UTF-8 text (messages, dictionary names) to code-page bytes. Characters the
// code page cannot hold become '?'; malformed UTF-8 bytes are taken as Latin-1.
std::string ToCodePage(std::string_view utf8);

// Whether the text is plain ASCII, the same in UTF-8 and in the code page.
bool IsAscii(std::string_view text);

// Converts code-page bytes to UTF-8. FromCodePage(ToCodePage(FromCodePage(b))) == FromCodePage(b)
// and ToCodePage(FromCodePage(b)) == b for every byte string b.
std::string FromCodePage(std::string_view bytes);

// Decodes one UTF-8 sequence at `pos`, advancing `pos`. Malformed input yields the byte
// itself as a code point, so decoding never fails.
char32_t NextCodePoint(std::string_view utf8, std::size_t& pos);

void AppendUtf8(std::string& out, char32_t code_point);

}  // namespace rtl
