#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rtl {

// Form data that cannot be read; the message says where and what.
class EFormError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Binary form data (the "TPF0" stream) as form text in the layout of Delphi's form
// designer: two blanks per level, strings longer than 64 characters broken with "+",
// 32 bytes of binary data per line, characters outside printable ASCII as #n. Lines end
// with CR LF. Raises EFormError at the first byte that does not fit the format.
std::string ObjectBinaryToText(std::string_view binary);

// The same, noting where each object's bytes lie (from its header to its closing 0),
// in the order the objects appear in the text.
struct ByteRange {
  std::size_t begin = 0;
  std::size_t end = 0;
};
std::string ObjectBinaryToText(std::string_view binary, std::vector<ByteRange>& objects);

// Form text as binary form data: integers in the fewest bytes, strings short, long or
// wide as their length and characters need, floats with an s, c or d suffix as single,
// currency or date. Raises EFormError naming the line of the first fault.
std::string ObjectTextToBinary(std::string_view text);

// Whether the bytes begin with the binary form signature "TPF0".
bool IsBinaryForm(std::string_view bytes);

}  // namespace rtl
