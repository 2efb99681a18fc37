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
};

// The text of a message; an unknown id gives an empty text.
std::string LoadMessage(int id);

}  // namespace shiftwell
