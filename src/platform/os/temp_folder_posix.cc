/*
 * Picks the temporary root from the environment, then makes a fresh 0700 folder below it by trying
 * numbered names until mkdir succeeds.
 */
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/os/temp_folder.h"

namespace os {

std::filesystem::path TempRoot() {
  for (const char* name : {"TEMP", "TMPDIR"}) {
    if (const char* value = std::getenv(name); value && *value) return value;
  }
  return "/tmp";
}

std::string MakePrivateTempFolder(std::string_view stem, unsigned number) {
  const std::string base = (TempRoot() / std::string(stem)).string();
  for (unsigned attempt = 0; attempt < 0x10000; ++attempt, ++number) {
    char hex[16];
    // Only the low 16 bits are used, so 0x1FFFF gives "FFFF"; 0x10000 attempts try each suffix
    // once.
    std::snprintf(hex, sizeof hex, "%X", number & 0xFFFF);
    const std::string candidate = base + hex;
    if (::mkdir(candidate.c_str(), 0700) == 0) return candidate;
    if (errno != EEXIST) return "";
  }
  return "";
}

}  // namespace os
