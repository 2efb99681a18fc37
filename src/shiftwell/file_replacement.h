#pragma once

#include <string>
#include <vector>

namespace shiftwell {

// A file to be replaced by another one.
struct Replacement {
  std::string source;
  std::string target;
};

// Replaces every target or none: each new file is first made ready beside its target,
// and only when all are ready are they renamed over the targets. A temporary source on
// the target's file system is renamed as it is (with the target's permissions); any
// other is copied beside the target first. Returns the failures, each naming its file;
// when making a file ready fails, no target has changed.
std::vector<std::string> ReplaceFiles(const std::vector<Replacement>& replacements, bool sources_are_temporary);

}  // namespace shiftwell
