#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/ansi_code_page.h"

namespace rtl {

// Form data that cannot be read; the message says where and what.
class EFormError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Objects, lists and collections nested deeper than this are refused as broken form
// data: real forms nest a few dozen levels, and the converters must not run out of stack.
constexpr int kMaxFormDepth = 1000;

// Where an object's bytes lie in binary form data: from its header to its closing 0, and
// its class name (the length byte and the characters).
struct ObjectBytes {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::size_t class_name = 0;
};

// What reading binary form data notes besides its text.
struct BinaryFormNotes {
  std::vector<ObjectBytes> objects;       // each object's bytes, in the order of the text
  std::set<std::u16string> utf8_strings;  // strings that the data holds as UTF-8
};

// Binary form data (the "TPF0" stream) as form text in the layout of Delphi's form
// designer: two blanks per level, strings longer than 64 characters broken with "+",
// 32 bytes of binary data per line, characters outside printable ASCII as #n (ANSI
// strings read through the code page), extended values with 16 significant digits and
// 18 decimals. Lines end with CR LF. Raises EFormError at the first byte that does not
// fit the format.
std::string ObjectBinaryToText(std::string_view binary, const AnsiCodePage& code_page = AnsiCodePage::Windows1252(),
                               BinaryFormNotes* notes = nullptr);

// Form text as binary form data: integers in the fewest bytes; a string as an ANSI
// string when the code page holds every character of it (short below 256 bytes, long
// above), otherwise as UTF-8 when it is one of `utf8_strings` and as a wide string when
// not; floats with an s, c or d suffix as single, currency or date. Raises EFormError
// naming the line of the first fault.
std::string ObjectTextToBinary(std::string_view text, const AnsiCodePage& code_page = AnsiCodePage::Windows1252(),
                               const std::set<std::u16string>* utf8_strings = nullptr);

// Whether the bytes begin with the binary form signature "TPF0".
bool IsBinaryForm(std::string_view bytes);

}  // namespace rtl
