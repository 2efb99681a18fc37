#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wrapsmith {

class TWrappedPackages;

// The choice of one package: its model name (PACKAGE, or OWNER.PACKAGE with all
// packages) and the texts of its chosen subprograms (GET_EMP, GET_EMP:2).
struct PackageSelection {
  std::string name;
  std::vector<std::string> subprograms;
};

struct SubprogramRef {
  std::string proc_name;
  int overload_no = 0;
};

// GET_EMP:2 gives GET_EMP with overload 2; a text without a number after its ":" stays
// whole with overload 0.
SubprogramRef ParseSubprogramText(std::string_view text);

// Empties the model and adds the chosen packages and subprograms in order.
void BuildModel(TWrappedPackages& packages, const std::vector<PackageSelection>& selection);

}  // namespace wrapsmith
