#pragma once

#include <string>
#include <string_view>

namespace wrapsmith {

// The add-in's user-facing messages, by their fixed resource ids.
enum MessageId : int {
  kMsgIdString = 65504,
  kMsgSelectDirectory = 65520,
  kMsgNotValidIdentifier = 65522,
  kMsgReservedWord = 65523,
  kMsgTargetDirectoryMissing = 65524,
  kMsgCreateDirectoryFailed = 65525,
  kMsgAlreadyExists = 65526,
  kMsgReplaceIt = 65527,
  kMsgImageFolderExists = 65528,
  kMsgOverwriteFiles = 65529,
  kMsgExpertItemName = 65534,
  kMsgWrapsmith = 65535,
};

// The text of a message; an unknown id gives an empty text.
std::string LoadMessage(int id);
// The text with its "%s" replaced by `arg`.
std::string FormatMessage(int id, std::string_view arg);

}  // namespace wrapsmith
