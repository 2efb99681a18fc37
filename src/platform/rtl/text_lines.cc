/*
 * Splits a text into views of it, so the text must outlive the lines: "a\r\nb\n" gives "a", "b"
 * and "", and an empty text gives one empty line.
 */
#include "platform/rtl/text_lines.h"

namespace rtl {

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

}  // namespace rtl
