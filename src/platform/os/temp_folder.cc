#include "platform/os/temp_folder.h"

#include <stdexcept>

namespace os {

TPrivateTempFolder::TPrivateTempFolder(std::string_view stem) {
  path_ = MakePrivateTempFolder(stem, 1);
  if (path_.empty()) throw std::runtime_error("Cannot create a temporary folder in '" + TempRoot().string() + "'");
}

TPrivateTempFolder::~TPrivateTempFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace os
