/*
 * Maps the add-in's message ids to their English texts through one lookup function. Callers get a
 * copy of the text. Texts with %s or %d are format patterns the caller fills in, so the number and
 * order of each text's placeholders is part of what its callers rely on.
 */
#include "shiftwell/rexpert_res.h"

#include <map>

namespace shiftwell {

std::string LoadMessage(int id) {
  // Built once, on the first call, and only read afterwards. The language initialises a
  // function-local static in a thread-safe way, so concurrent first calls still build it only
  // once.
  static const std::map<int, const char*> kTable = {
      {kMsgCannotStartReplace, "Cannot start replace process."},
      {kMsgProjectNotSaved, "Project was not saved."},
      {kMsgReplaceFailed, "Replace failed."},
      {kMsgReplaceSucceeded, "Replace procedure was performed sucessfully."},
      {kMsgRestoreSucceeded, "Files were succefully restored."},
      {kMsgRestoreFailed, "Failed to restore files."},
      {kMsgWelcome, "Welcome to %s Migration Wizard"},
      {kMsgExplanation,
       "Wizard makes easier converting your %s based application to %s. It just replaces all standard %s "
       "components to corresponding %s components. Probably you need make some changes manually to compile your "
       "application successfully."},
      {kMsgReplaceComponents, "&Replace %s components"},
      {kMsgUndoFileMissing, "Undo file \"%s\" does not exist."},
      {kMsgTargetDirMissing, "Target directory \"%s\" does not exist."},
      {kMsgSelectUnit, "At least one unit should be selected."},
      {kMsgStepCaption, "%s - Step %d of %d"},
      {kMsgSummaryMode, "Mode: "},
      {kMsgSummaryRestore, "Restore original files from backup\n\n"},
      {kMsgSummaryUndoFile, "Undo file: \"%s\"\n\n"},
      {kMsgSummaryReplace, "Replace %s components\n\n"},
      {kMsgSummaryScan, "Scan destination: "},
      {kMsgSummaryProject, "Current open project\n\n"},
      {kMsgSummaryFolder, "Folder \"%s\"\n\n"},
      {kMsgSummaryBackup, "Backup dir: \"%s\"\n\n"},
      {kMsgSummaryWriteLog, "Write log file\n\n"},
      {kMsgSummaryViewLog, "View log afer replace\n\n"},
      {kMsgSummaryUnits, "Units list:\n"},
      {kMsgSummaryPairsFile, "Class pairs file: \"%s\"\n\n"},
      {kMsgSummaryCodePage, "Code page: %d\n\n"},
      {kMsgSummarySkipForms, "Skip unreadable forms\n\n"},
      {kMsgSummarySkipUnits, "Skip missing units\n\n"},
      {kMsgPairsFileMissing, "Class pairs file \"%s\" does not exist."},
  };
  const auto it = kTable.find(id);
  // An id with no entry, such as 0 or any value outside the enum, gives an empty string rather
  // than failing. Callers therefore cannot tell an unknown id from a message that has no text.
  return it == kTable.end() ? std::string() : it->second;
}

}  // namespace shiftwell
