/*
 * Asks the prompter whether a replace or restore may go ahead, and keeps the user's "don't ask
 * again" choice as one boolean per situation in the settings.
 */
#include "shiftwell/save_warning.h"

#include "platform/rtl/prompter.h"
#include "platform/rtl/reg_ini_file.h"

namespace shiftwell {
namespace {

// Four situations, each with its own settings value: project or folder, crossed with restore or
// replace.
const char* ValueName(bool for_project, bool for_restore) {
  if (for_project) return for_restore ? "RestoreProjWarn" : "ReplaceProjWarn";
  return for_restore ? "RestoreDirWarn" : "ReplaceDirWarn";
}

}  // namespace

bool ShowSaveWarning(const std::string& section, bool for_project, bool for_restore, rtl::Prompter& prompter,
                     rtl::TRegIniFile* settings) {
  const char* value = ValueName(for_project, for_restore);
  // The stored value defaults to true (ask), so a missing entry means the question is shown. Only
  // a stored false skips the question and lets the run go ahead.
  if (settings && !settings->ReadBool(section, value, true)) return true;  // asked not to be asked
  const std::string note =
      for_project && !for_restore ? "Project forms will be hidden." : "Current project will be closed.";
  const std::string question =
      for_restore ? "Old files will be restored from backup. Continue?" : "Current project will be saved. Continue?";
  bool dont_ask = false;
  if (!prompter.AskYesNoDontAsk(section, question, note, dont_ask)) return false;
  // Written only after Yes, as "ask again" unless the box was ticked. A No stores nothing, so
  // declining keeps the question for next time.
  if (settings) settings->WriteBool(section, value, !dont_ask);
  return true;
}

}  // namespace shiftwell
