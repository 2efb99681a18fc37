#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace rtl {

// Replaces each "%s" and "%d" of `pattern` by the next argument, in order; "%%" is a
// literal "%". Missing arguments leave their placeholder empty.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace rtl
