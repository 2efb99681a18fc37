#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace rtl {

// The folder histories of the wizards' combo boxes hold at most this many entries.
inline constexpr std::size_t kHistorySize = 10;

// Puts `text` at the top of `history` unless it is empty or already there (letter case
// ignored; an entry present is not moved), dropping the last entry beyond kHistorySize.
void AddToHistory(std::vector<std::string>& history, const std::string& text);

// A history as one settings value, one entry per line, and back. The settings store
// keeps a value on one line, so the entries are separated by "\n", and a backslash,
// carriage return or line feed inside an entry is written as "\\", "\r" or "\N".
// Empty entries are dropped on reading.
std::string HistoryToSetting(const std::vector<std::string>& history);
std::vector<std::string> HistoryFromSetting(std::string_view value);

}  // namespace rtl
