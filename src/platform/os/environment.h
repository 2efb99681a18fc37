#pragma once

#include <optional>
#include <string>

namespace os {

// The calling process's environment variables, names and values as UTF-8 text. Changes
// reach programs started afterwards.

// The value of the variable `name`; std::nullopt when it is not set.
std::optional<std::string> GetEnv(const std::string& name);

// Sets the variable `name` to `value`, replacing any value it had.
void SetEnv(const std::string& name, const std::string& value);

// Removes the variable `name`; nothing happens when it is not set.
void UnsetEnv(const std::string& name);

}  // namespace os
