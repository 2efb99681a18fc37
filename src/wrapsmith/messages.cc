/*
 * Holds the add-in's message texts in a table keyed by MessageId and built once, on first use;
 * LoadMessage looks an id up, and FormatMessage fills the text's "%s" with one argument through
 * rtl::Format.
 */
#include "wrapsmith/messages.h"

#include <map>

#include "platform/rtl/format.h"

namespace wrapsmith {

std::string LoadMessage(int id) {
  static const std::map<int, const char*> kTable = {
      {kMsgIdString, "Velmora.Wrapsmith"},
      {kMsgSelectDirectory, "Select directory"},
      {kMsgNotValidIdentifier, "'%s' is not a valid identifier."},
      {kMsgReservedWord, "'%s' is a reserved word."},
      {kMsgTargetDirectoryMissing, "Target directory '%s' does not exist."},
      {kMsgCreateDirectoryFailed, "Failed to create directory '%s'."},
      {kMsgAlreadyExists, "%s already exists."},
      {kMsgReplaceIt, "Do you want to replace it?"},
      {kMsgImageFolderExists, "Target folder already contains a folder named '%s'."},
      {kMsgOverwriteFiles, "Do you want to overwrite existing files?"},
      {kMsgExpertItemName, "RPackageExpertItem"},
      {kMsgWrapsmith, "Wrapsmith"},
  };
  const auto it = kTable.find(id);
  // An id missing from the table gives an empty text, which FormatMessage then formats as it is.
  return it == kTable.end() ? std::string() : it->second;
}

std::string FormatMessage(int id, std::string_view arg) { return rtl::Format(LoadMessage(id), {arg}); }

}  // namespace wrapsmith
