#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rtl {
class TRegIniFile;
}

namespace wrapsmith {

class TWrapperOptions;

// The settings section of the package wizard.
inline constexpr const char* kSettingsSection = "Wrapsmith";
// The directory history holds at most this many folders.
inline constexpr std::size_t kDirHistorySize = 10;

// Puts `text` first in `history` unless it is empty or already there (letter case
// ignored; an entry present is not moved), then drops the last entry beyond
// kDirHistorySize.
void AddDirHistory(std::vector<std::string>& history, const std::string& text);

// The history as one settings value, one folder per line. The settings file keeps a
// value on one line, so the folders are separated by "\n", and a backslash, carriage
// return or line feed inside a folder's name is written as "\\", "\r" or "\N".
std::string DirHistoryToValue(const std::vector<std::string>& history);
std::vector<std::string> DirHistoryFromValue(std::string_view value);

// Writes the generation choices after a successful run: AllPackages, then every option
// value, in the wizard's order. The directory history is written by the caller.
void WriteOptions(rtl::TRegIniFile& settings, const TWrapperOptions& options);

}  // namespace wrapsmith
