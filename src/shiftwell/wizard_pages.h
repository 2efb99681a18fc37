#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/history_list.h"

namespace shiftwell {

// The pages of the migration wizard, in the order the dialog holds them.
enum class TWizardPage {
  Step1,
  Step2Restore,
  Step2Replace,
  Step3Proj,
  Step3Dir,
  Step4,
  FinalStep,
};
inline constexpr int kWizardPageCount = 7;

// "BDE Migration Wizard - Step 2 of 5": the dialog's caption on `page`; a restore has
// three steps, a replace five.
std::string StepCaption(std::string_view wizard_name, TWizardPage page, bool restore);

// The folder histories, kept as the package wizard keeps its own.
using rtl::AddToHistory;
using rtl::HistoryFromSetting;
using rtl::HistoryToSetting;
using rtl::kHistorySize;

// The backup folder the run uses: `typed` when it is an absolute path, else `typed`
// below `base` (the project's or the target folder; `base` itself with a trailing
// separator when `typed` is empty).
std::string EffectiveBackupFolder(const std::string& typed, const std::string& base);

// What the last page shows before a restore.
std::string RestoreSummary(const std::string& undo_file);

// What the last page shows before a replace.
struct TReplaceSummary {
  std::string library;  // "BDE"
  bool project = true;  // the open project, else `folder`
  std::string folder;
  bool make_backup = true;
  std::string backup_folder;  // the effective one
  bool write_log = true;
  bool view_log = false;
  std::string pairs_file;
  int code_page = 1252;
  bool skip_unreadable_forms = false;
  bool skip_missing_units = false;
  std::vector<std::string> units;  // the ticked ones, in list order
};
std::string ReplaceSummary(const TReplaceSummary& summary);

}  // namespace shiftwell
