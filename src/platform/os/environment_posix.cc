/*
 * The POSIX environment calls map straight onto getenv, setenv and unsetenv.
 */
#include <stdlib.h>

#include "platform/os/environment.h"

namespace os {

std::optional<std::string> GetEnv(const std::string& name) {
  const char* value = ::getenv(name.c_str());
  if (!value) return std::nullopt;
  // The value is copied at once, since a later setenv or unsetenv may invalidate getenv's pointer.
  return std::string(value);
}

// An overwrite flag of 1 replaces a value that is already set.
void SetEnv(const std::string& name, const std::string& value) { ::setenv(name.c_str(), value.c_str(), 1); }

void UnsetEnv(const std::string& name) { ::unsetenv(name.c_str()); }

}  // namespace os
