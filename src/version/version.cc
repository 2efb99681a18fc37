/*
 * Builds the displayed version text, adding the git description in parentheses only when it is not
 * empty.
 */
#include "version/version.h"

#include "build_version.h"

namespace velmora {

std::string VersionText() {
  const std::string description = VELMORA_GIT_DESCRIPTION;
  return std::string(VELMORA_VERSION) + (description.empty() ? "" : " (git " + description + ")");
}

}  // namespace velmora
