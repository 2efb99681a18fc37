/*
 * Gives each fuzz input the same folder "box", emptied first, inside a private temporary folder
 * made once per process.
 */
#include "fuzz/sandbox.h"

#include "platform/os/temp_folder.h"

namespace fuzz {

std::filesystem::path FreshSandbox() {
  static const os::TPrivateTempFolder folder("fuzz");
  const std::filesystem::path path = folder.Path() / "box";
  std::filesystem::remove_all(path);
  std::filesystem::create_directory(path);
  return path;
}

}  // namespace fuzz
