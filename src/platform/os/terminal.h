#pragma once

#include <string_view>

namespace os {

// Whether the process's standard error goes to a terminal (a console on Windows), where
// a line may be rewritten in place.
bool StandardErrorIsTerminal();

// What, written to a terminal, returns to the start of the cursor's line and clears it.
std::string_view ClearLineControl();

}  // namespace os
