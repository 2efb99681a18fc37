#include "shiftwell/rexpert_res.h"

#include <map>

namespace shiftwell {

std::string LoadMessage(int id) {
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
  };
  const auto it = kTable.find(id);
  return it == kTable.end() ? std::string() : it->second;
}

}  // namespace shiftwell
