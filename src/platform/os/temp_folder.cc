#include "platform/os/temp_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace os {

std::filesystem::path TempRoot() {
  for (const char* name : {"TEMP", "TMPDIR"}) {
    if (const char* value = std::getenv(name); value && *value) return value;
  }
  return "/tmp";
}

TPrivateTempFolder::TPrivateTempFolder(const std::string& prefix) {
  std::string pattern = (TempRoot() / (prefix + "XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) {
    throw std::runtime_error("Cannot create a temporary folder in '" + TempRoot().string() + "': " +
                             std::strerror(errno));
  }
  path_ = pattern;
}

TPrivateTempFolder::~TPrivateTempFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace os
