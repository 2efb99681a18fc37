/*
 * Makes a private temporary folder at construction, numbered from 1, and removes it with its
 * contents on destruction, ignoring any removal error.
 */
#include "platform/os/temp_folder.h"

#include <stdexcept>

#include "platform/os/utf8_path.h"

namespace os {

TPrivateTempFolder::TPrivateTempFolder(std::string_view stem) {
  const std::string made = MakePrivateTempFolder(stem, 1);
  if (made.empty()) throw std::runtime_error("Cannot create a temporary folder in '" + Utf8FromPath(TempRoot()) + "'");
  path_ = PathFromUtf8(made);
}

TPrivateTempFolder::~TPrivateTempFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace os
