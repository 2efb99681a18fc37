#pragma once

#include <string_view>
#include <vector>

namespace rtl {

// The lines of a text: split at each line feed, a carriage return before it dropped. The
// piece after the last line feed is a line too (empty when the text ends with one).
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace rtl
