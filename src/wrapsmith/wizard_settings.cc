/*
 * Writes one run's generation choices into the wizard's settings section, one named value per
 * option: booleans for the switches, an integer for the identifier case, and strings for the
 * palette and the images folder. The prefix switches are not stored as fields; they are read back
 * through PrefixObjects and PrefixParameters.
 */
#include "wrapsmith/wizard_settings.h"

#include <algorithm>

#include "platform/rtl/ascii.h"
#include "platform/rtl/reg_ini_file.h"
#include "wrapsmith/wrapper_options.h"

namespace wrapsmith {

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
  // Only whether each prefix is non-empty is stored, never its text, so any prefix is saved as
  // true. SetPrefixObjects and SetPrefixParameters turn true back into "T" and "A".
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
