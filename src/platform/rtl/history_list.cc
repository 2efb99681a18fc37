/*
 * Keeps recent folder entries first in a history list and turns the list into one escaped settings
 * value and back; HistoryFromSetting undoes exactly the escapes that HistoryToSetting writes.
 */
#include "platform/rtl/history_list.h"

#include <algorithm>

#include "platform/rtl/ascii.h"

namespace rtl {

void AddToHistory(std::vector<std::string>& history, const std::string& text) {
  if (text.empty()) return;
  const std::string key = rtl::UpperCase(text);
  // Compares upper-cased copies, so "C:\Data" and "c:\data" count as the same folder.
  if (std::any_of(history.begin(), history.end(), [&](const std::string& h) { return rtl::UpperCase(h) == key; })) {
    return;
  }
  history.insert(history.begin(), text);
  // Only one entry is dropped, so the list stays within kHistorySize only if it was within it
  // before.
  if (history.size() > kHistorySize) history.pop_back();
}

std::string HistoryToSetting(const std::vector<std::string>& history) {
  std::string value;
  for (std::size_t i = 0; i < history.size(); ++i) {
    // The separator is a backslash and a lowercase n; it cannot come from an entry, since each
    // backslash inside an entry is doubled.
    if (i > 0) value += "\\n";
    for (const char c : history[i]) {
      if (c == '\\') {
        value += "\\\\";
      } else if (c == '\n') {
        value += "\\N";  // "\n" separates the folders
      } else if (c == '\r') {
        value += "\\r";
      } else {
        value += c;
      }
    }
  }
  return value;
}

std::vector<std::string> HistoryFromSetting(std::string_view value) {
  std::vector<std::string> history;
  if (value.empty()) return history;
  std::string text;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    // A backslash at the very end has nothing to escape and is kept as it is.
    if (c != '\\' || i + 1 == value.size()) {
      text += c;
      continue;
    }
    const char next = value[++i];
    if (next == 'n') {
      history.push_back(std::move(text));
      text.clear();
    } else if (next == 'r') {
      text += '\r';
    } else if (next == 'N') {
      text += '\n';
    } else {
      // Any other escaped character stands for itself, so a doubled backslash gives one.
      text += next;
    }
  }
  history.push_back(std::move(text));
  // An empty line names no folder.
  history.erase(std::remove(history.begin(), history.end(), std::string()), history.end());
  return history;
}

}  // namespace rtl
