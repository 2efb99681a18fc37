#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/utf8_path.h"

namespace rtl {

// The current user's registry key "Software\Velmora", kept as an INI file: one section
// per registry subkey, one "name=value" line per named value. Integers and booleans are
// stored as decimal text ("0"/"1" for booleans), as the registry INI class stores them.
// Every write reads the file afresh and replaces it atomically, so that several
// objects on the same file keep each other's values.
class TRegIniFile {
 public:
  // The file at `path`.
  explicit TRegIniFile(const os::TPathArg& path);
  // The user's own file: $XDG_CONFIG_HOME/Velmora/settings.ini (default ~/.config).
  static std::filesystem::path DefaultPath();

  std::string ReadString(std::string_view section, std::string_view name, std::string_view def) const;
  int ReadInteger(std::string_view section, std::string_view name, int def) const;
  bool ReadBool(std::string_view section, std::string_view name, bool def) const;
  bool ValueExists(std::string_view section, std::string_view name) const;

  void WriteString(std::string_view section, std::string_view name, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view name, int value);
  void WriteBool(std::string_view section, std::string_view name, bool value);
  // Removes the named value; nothing happens when there is none.
  void DeleteKey(std::string_view section, std::string_view name);

  const std::filesystem::path& Path() const { return path_; }

 private:
  struct Value {
    std::string name;
    std::string text;
  };
  struct Section {
    std::string name;
    std::vector<Value> values;
  };

  void Load();
  void Save() const;
  const Value* Find(std::string_view section, std::string_view name) const;

  std::filesystem::path path_;
  std::vector<Section> sections_;
};

}  // namespace rtl
