#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "wrapsmith/package_selection.h"

namespace wrapsmith {
class TPackageCatalog;
}

namespace cli {

// A fault in the command's arguments, found before anything is written.
class BadArgument : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The selections typed after --package (PACKAGE for all its supported subprograms, or
// PACKAGE:SUB,SUB:2,...) resolved against the dictionary's catalogue. A name matches
// exactly, else without regard to case when only one name fits. Raises BadArgument for
// a package or subprogram that is unknown, ambiguous, invalid or unsupported.
std::vector<wrapsmith::PackageSelection> ResolveSelections(const wrapsmith::TPackageCatalog& catalog,
                                                           const std::vector<std::string>& texts, bool all_packages);

}  // namespace cli
