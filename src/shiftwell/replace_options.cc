/*
 * Reads and writes a replace run's stored options in one section of a settings file, and builds
 * the wizard's name from the options' library name. Loading and saving use the same ten keys, so
 * Name, BackupDir, UnitList and DryRun are never stored.
 */
#include "shiftwell/replace_options.h"

#include "platform/rtl/reg_ini_file.h"

namespace shiftwell {

void TReplaceOptions::LoadSettings(const rtl::TRegIniFile& reg, const std::string& section) {
  // ReadInteger gives an int, and the cast keeps only its low byte, so the stored 0 or 1 comes
  // back unchanged.
  Dest = static_cast<std::uint8_t>(reg.ReadInteger(section, "Dest", Dest));
  Directory = reg.ReadString(section, "Directory", Directory);
  IncludeSubDirs = reg.ReadBool(section, "IncludeSubDirs", IncludeSubDirs);
  MakeBackup = reg.ReadBool(section, "MakeBackup", MakeBackup);
  WriteLog = reg.ReadBool(section, "WriteLog", WriteLog);
  ViewLog = reg.ReadBool(section, "ViewLog", ViewLog);
  CodePage = reg.ReadInteger(section, "CodePage", CodePage);
  PairsFile = reg.ReadString(section, "PairsFile", PairsFile);
  SkipUnreadableForms = reg.ReadBool(section, "SkipUnreadableForms", SkipUnreadableForms);
  SkipMissingUnits = reg.ReadBool(section, "SkipMissingUnits", SkipMissingUnits);
}

// Writes exactly the keys LoadSettings reads, so a save followed by a load gives back the ten
// stored fields.
void TReplaceOptions::SaveSettings(rtl::TRegIniFile& reg, const std::string& section) const {
  reg.WriteInteger(section, "Dest", Dest);
  reg.WriteString(section, "Directory", Directory);
  reg.WriteBool(section, "IncludeSubDirs", IncludeSubDirs);
  reg.WriteBool(section, "MakeBackup", MakeBackup);
  reg.WriteBool(section, "WriteLog", WriteLog);
  reg.WriteBool(section, "ViewLog", ViewLog);
  reg.WriteInteger(section, "CodePage", CodePage);
  reg.WriteString(section, "PairsFile", PairsFile);
  reg.WriteBool(section, "SkipUnreadableForms", SkipUnreadableForms);
  reg.WriteBool(section, "SkipMissingUnits", SkipMissingUnits);
}

// With Name "BDE" this gives "BDE Migration Wizard", which the replacer's log title also begins
// with.
std::string WizardName(const TReplaceOptions& options) { return options.Name + " Migration Wizard"; }

}  // namespace shiftwell
