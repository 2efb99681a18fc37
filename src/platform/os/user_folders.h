#pragma once

#include <filesystem>

namespace os {

// The folder where the user's programs keep their settings: $XDG_CONFIG_HOME, else
// ~/.config ($HOME/.config), else ".config" relative to the current folder. %APPDATA%
// on Windows.
std::filesystem::path UserSettingsFolder();

}  // namespace os
