#pragma once

#include <string>
#include <string_view>

namespace wrapsmith {

// `text` as a Pascal string literal: apostrophes doubled, control characters written
// as #n outside the quotes.
std::string PascalString(std::string_view text);

}  // namespace wrapsmith
