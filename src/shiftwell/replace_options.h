#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
  // The chosen units (used when Dest is 0): file names of the project's modules, or
  // their paths.
  std::vector<std::string> UnitList;
  bool ViewLog = false;
  // What the wizard and the command line add to the run:
  int CodePage = 1252;    // the ANSI code page of the project's text
  std::string PairsFile;  // a file of further class pairs, SOURCE=TARGET per line
  // Log a form file that cannot be read ("Skipped unreadable form: ...") and leave it as
  // it is, instead of ending the run.
  bool SkipUnreadableForms = false;
  // Log a unit of the project whose file is missing ("Skipped missing unit: ...") and go
  // on, instead of ending the run.
  bool SkipMissingUnits = false;
  // Convert in the temporary folder only and keep a preview of the changes: no file of
  // the user's is replaced, no backup, undo file or log written. Not stored.
  bool DryRun = false;

  // Reads Dest, Directory, IncludeSubDirs, MakeBackup, WriteLog and ViewLog, and the
  // additions CodePage, PairsFile, SkipUnreadableForms and SkipMissingUnits, from the
  // section, each field's current value being the default.
  void LoadSettings(const rtl::TRegIniFile& reg, const std::string& section);
  void SaveSettings(rtl::TRegIniFile& reg, const std::string& section) const;
};

// The options' library name followed by " Migration Wizard".
std::string WizardName(const TReplaceOptions& options);

}  // namespace shiftwell
