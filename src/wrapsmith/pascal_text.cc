/*
 * Builds a Pascal literal in one pass, quoting each run of printable bytes. For example, a'b
 * followed by a newline becomes 'a''b'#10.
 */
#include "wrapsmith/pascal_text.h"

namespace wrapsmith {

std::string PascalString(std::string_view text) {
  std::string out;
  bool quoted = false;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32) {
      if (quoted) out += '\'';
      quoted = false;
      out += "#" + std::to_string(byte);
      continue;
    }
    if (!quoted) out += '\'';
    quoted = true;
    out += c;
    if (c == '\'') out += '\'';
  }
  if (quoted) out += '\'';
  // Empty input produces no runs at all, so '' stands in for it.
  return out.empty() ? "''" : out;
}

}  // namespace wrapsmith
