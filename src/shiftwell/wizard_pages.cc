/*
 * Builds the wizard's caption and summary texts from formatted message resources. StepNumber gives
 * each page its step, and Message loads a text by id and fills in its arguments.
 */
#include "shiftwell/wizard_pages.h"

#include <algorithm>

#include "platform/rtl/ascii.h"
#include "platform/rtl/format.h"
#include "shiftwell/file_utils.h"
#include "shiftwell/rexpert_res.h"

namespace shiftwell {
namespace {

int StepNumber(TWizardPage page, bool restore) {
  switch (page) {
    case TWizardPage::Step1:
      return 1;
    case TWizardPage::Step2Restore:
    case TWizardPage::Step2Replace:
      return 2;
    case TWizardPage::Step3Proj:
    case TWizardPage::Step3Dir:
      return 3;
    case TWizardPage::Step4:
      return 4;
    case TWizardPage::FinalStep:
      break;
  }
  // FinalStep is the last step: 3 of a restore, 5 of a replace.
  return restore ? 3 : 5;
}

std::string Message(int id, std::initializer_list<std::string_view> args = {}) {
  return rtl::Format(LoadMessage(id), args);
}

}  // namespace

std::string StepCaption(std::string_view wizard_name, TWizardPage page, bool restore) {
  // The 7 pages make 5 steps because the two step-2 pages share a number, as do the two step-3
  // pages.
  const int count = restore ? 3 : kWizardPageCount - 2;
  return Message(kMsgStepCaption, {wizard_name, std::to_string(StepNumber(page, restore)), std::to_string(count)});
}

std::string EffectiveBackupFolder(const std::string& typed, const std::string& base) {
  // Only a leading '/' marks a path as absolute. An empty `typed` goes to CombinePath with `base`.
  if (!typed.empty() && typed.front() == '/') return typed;
  return CombinePath(base, typed);
}

std::string RestoreSummary(const std::string& undo_file) {
  return Message(kMsgSummaryMode) + Message(kMsgSummaryRestore) + Message(kMsgSummaryUndoFile, {undo_file});
}

std::string ReplaceSummary(const TReplaceSummary& s) {
  std::string text = Message(kMsgSummaryMode) + Message(kMsgSummaryReplace, {s.library}) + Message(kMsgSummaryScan);
  text += s.project ? Message(kMsgSummaryProject) : Message(kMsgSummaryFolder, {s.folder});
  if (s.make_backup) text += Message(kMsgSummaryBackup, {s.backup_folder});
  if (s.write_log) {
    text += Message(kMsgSummaryWriteLog);
    if (s.view_log) text += Message(kMsgSummaryViewLog);
  }
  // The additions are named only when they differ from a plain run.
  if (!s.pairs_file.empty()) text += Message(kMsgSummaryPairsFile, {s.pairs_file});
  // Named only when it differs from the struct's default.
  if (s.code_page != 1252) text += Message(kMsgSummaryCodePage, {std::to_string(s.code_page)});
  if (s.skip_unreadable_forms) text += Message(kMsgSummarySkipForms);
  if (s.skip_missing_units) text += Message(kMsgSummarySkipUnits);
  if (s.project) {
    text += Message(kMsgSummaryUnits);
    // One unit per line, each ending with '\n', in the order given.
    for (const std::string& unit : s.units) text += unit + "\n";
  }
  return text;
}

}  // namespace shiftwell
