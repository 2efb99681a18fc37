/*
 * Copies the pattern and fills each "%s" or "%d" with the next argument, strictly in order; any
 * other "%" pair, and a "%" at the very end, is copied unchanged, and surplus arguments are
 * ignored.
 */
#include "platform/rtl/format.h"

namespace rtl {

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  auto next = args.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c != '%' || i + 1 >= pattern.size()) {
      out += c;
      continue;
    }
    const char spec = pattern[++i];
    if (spec == '%') {
      out += '%';
    } else if (spec == 's' || spec == 'd') {
      if (next != args.end()) out += *next++;
    } else {
      out += c;
      out += spec;
    }
  }
  return out;
}

}  // namespace rtl
