#pragma once

#include <string>

namespace shiftwell {

// The migration add-in's user-facing messages, by their fixed resource ids.
enum MessageId : int {
  kMsgCannotStartReplace = 65488,
  kMsgProjectNotSaved = 65489,
  kMsgReplaceFailed = 65490,
  kMsgReplaceSucceeded = 65491,
  kMsgRestoreSucceeded = 65492,
  kMsgRestoreFailed = 65493,
  kMsgWelcome = 65494,
  kMsgExplanation = 65495,
  kMsgReplaceComponents = 65496,
  // The wizard dialog's checks, step caption and summary pieces.
  kMsgUndoFileMissing = 65497,
  kMsgTargetDirMissing = 65498,
  kMsgSelectUnit = 65499,
  kMsgStepCaption = 65500,
  kMsgSummaryMode = 65501,
  kMsgSummaryRestore = 65502,
  kMsgSummaryUndoFile = 65503,
  kMsgSummaryReplace = 65504,
  kMsgSummaryScan = 65505,
  kMsgSummaryProject = 65506,
  kMsgSummaryFolder = 65507,
  kMsgSummaryBackup = 65508,
  kMsgSummaryWriteLog = 65509,
  kMsgSummaryViewLog = 65510,
  kMsgSummaryUnits = 65511,
  kMsgSummaryPairsFile = 65512,
  kMsgSummaryCodePage = 65513,
  kMsgSummarySkipForms = 65514,
  kMsgSummarySkipUnits = 65515,
  kMsgPairsFileMissing = 65516,
};

// The text of a message; an unknown id gives an empty text.
std::string LoadMessage(int id);

}  // namespace shiftwell
