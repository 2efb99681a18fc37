#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rtl {
class Prompter;
}

namespace wrapsmith {

class TWrapperOptions;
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

// The folder text with a trailing separator.
std::string WithTrailingSeparator(std::string_view folder);

// The checks before a unit is written, as the wizard makes them: the folder exists, the
// unit name is usable, and an existing unit or images folder is replaced only when the
// prompter says Yes. Returns false when the run must stop; the reason has been shown.
bool CheckTarget(const std::string& directory, const std::string& unit_name, const std::string* images_folder,
                 rtl::Prompter& prompter);

// Creates Directory + ImagesDirectory + suffix when missing (one level); false, with the
// message shown, when that fails.
bool EnsureImageDir(const TWrapperOptions& options, std::string_view suffix, rtl::Prompter& prompter);

}  // namespace wrapsmith
