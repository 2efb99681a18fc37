#pragma once

#include <string>

namespace velmora {

// The project's version, followed by the git description of the checkout it was built
// from when there was one: "1.0.0 (git 1432034)".
std::string VersionText();

}  // namespace velmora
