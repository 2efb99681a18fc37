#include "wrapsmith/wizard_settings.h"

#include <algorithm>

#include "platform/rtl/ascii.h"
#include "platform/rtl/reg_ini_file.h"
#include "wrapsmith/wrapper_options.h"

namespace wrapsmith {

void AddDirHistory(std::vector<std::string>& history, const std::string& text) {
  if (text.empty()) return;
  const std::string key = rtl::UpperCase(text);
  const auto same = [&](const std::string& entry) { return rtl::UpperCase(entry) == key; };
  if (std::none_of(history.begin(), history.end(), same)) history.insert(history.begin(), text);
  if (history.size() > kDirHistorySize) history.pop_back();
}

std::string DirHistoryToValue(const std::vector<std::string>& history) {
  std::string value;
  for (std::size_t i = 0; i < history.size(); ++i) {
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

std::vector<std::string> DirHistoryFromValue(std::string_view value) {
  std::vector<std::string> history;
  if (value.empty()) return history;
  std::string entry;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\' || i + 1 == value.size()) {
      entry += value[i];
      continue;
    }
    const char next = value[++i];
    if (next == 'n') {
      history.push_back(std::move(entry));
      entry.clear();
    } else if (next == 'r') {
      entry += '\r';
    } else if (next == 'N') {
      entry += '\n';
    } else {
      entry += next;  // "\\", and an unknown escape keeps its character
    }
  }
  history.push_back(std::move(entry));
  history.erase(std::remove(history.begin(), history.end(), std::string()), history.end());
  return history;
}

void WriteOptions(rtl::TRegIniFile& settings, const TWrapperOptions& options) {
  const char* s = kSettingsSection;
  settings.WriteBool(s, "AllPackages", options.AllPackages);
  settings.WriteBool(s, "UseVariants", options.UseVariants);
  settings.WriteBool(s, "UseIntegers", options.UseIntegers);
  settings.WriteBool(s, "UseNumbers", options.UseNumbers);
  settings.WriteBool(s, "UseTimeStamps", options.UseTimeStamps);
  settings.WriteBool(s, "UseDataSets", options.UseDataSets);
  settings.WriteBool(s, "UseUnicode", options.UseUnicode);
  settings.WriteBool(s, "Overload", options.Overload);
  settings.WriteInteger(s, "IdentifierCase", options.IdentifierCase);
  settings.WriteBool(s, "RemoveUnderscores", options.RemoveUnderscores);
  settings.WriteBool(s, "PrefixObjects", options.PrefixObjects());
  settings.WriteBool(s, "PrefixParameters", options.PrefixParameters());
  settings.WriteBool(s, "AddToProject", options.AddToProject);
  settings.WriteBool(s, "AllVersions", options.AllVersions);
  settings.WriteBool(s, "GenerateComponents", options.GenerateComponents);
  settings.WriteBool(s, "GenerateResFiles", options.GenerateResFiles);
  settings.WriteString(s, "ComponentPalette", options.ComponentPalette);
  settings.WriteBool(s, "GenerateWin32", options.GenerateWin32);
  settings.WriteBool(s, "GenerateCLR", options.GenerateCLR);
  settings.WriteString(s, "ImagesDirectory", options.ImagesDirectory);
}

}  // namespace wrapsmith
