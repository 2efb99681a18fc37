/*
 * Chooses the settings folder from XDG_CONFIG_HOME or HOME, treating an unset or empty variable as
 * absent.
 */
#include <cstdlib>

#include "platform/os/user_folders.h"

namespace os {

std::filesystem::path UserSettingsFolder() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return xdg;
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".config";
  return ".config";
}

}  // namespace os
