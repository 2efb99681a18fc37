#pragma once

#include <cstdint>
#include <string>

namespace rtl {
class TRegIniFile;
}

namespace shiftwell {

// What a replace run is configured with.
class TReplaceOptions {
 public:
  explicit TReplaceOptions(std::string name) : Name(std::move(name)) {}

  std::string Name;       // the library replaced ("BDE")
  std::uint8_t Dest = 0;  // 0 the open project, 1 a disk folder
  std::string Directory;  // the folder scanned when Dest is 1
  bool IncludeSubDirs = false;
  bool MakeBackup = true;
  std::string BackupDir;
  bool WriteLog = true;
  std::string UnitList;  // chosen units, one file name per line (CR LF)
  bool ViewLog = false;
  int CodePage = 1252;  // the ANSI code page of the project's text

  // Reads Dest, Directory, IncludeSubDirs, MakeBackup, WriteLog and ViewLog from the
  // section, each field's current value being the default.
  void LoadSettings(const rtl::TRegIniFile& reg, const std::string& section);
  void SaveSettings(rtl::TRegIniFile& reg, const std::string& section) const;
};

// The options' library name followed by " Migration Wizard".
std::string WizardName(const TReplaceOptions& options);

}  // namespace shiftwell
