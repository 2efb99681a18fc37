/*
 * Turns the wizard's selection texts into a fresh model. Each chosen package gets one procedure
 * per text, with the name and overload number parsed from forms such as GET_EMP or GET_EMP:2.
 */
#include "wrapsmith/package_selection.h"

#include <charconv>

#include "platform/rtl/ascii.h"
#include "wrapsmith/package_model.h"

namespace wrapsmith {

SubprogramRef ParseSubprogramText(std::string_view text) {
  const auto colon = text.find(':');
  // Any text that does not end in a whole number after the colon is kept whole with overload 0.
  // "GET_EMP: 2 " trims to 2, while "GET_EMP:x" stays as it is.
  if (colon == std::string_view::npos) return {std::string(text), 0};
  const std::string number = rtl::Trim(text.substr(colon + 1));
  int overload = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), overload);
  if (number.empty() || error != std::errc() || end != number.data() + number.size()) return {std::string(text), 0};
  return {std::string(text.substr(0, colon)), overload};
}

void BuildModel(TWrappedPackages& packages, const std::vector<PackageSelection>& selection) {
  // Packages from an earlier build are dropped; only names and overload numbers are set here.
  packages.Clear();
  for (const PackageSelection& choice : selection) {
    TWrappedPackage& package = packages.Add();
    package.Name = choice.name;
    for (const std::string& text : choice.subprograms) {
      const SubprogramRef ref = ParseSubprogramText(text);
      TWrappedProcedure& proc = package.Procedures.Add();
      proc.ProcName = ref.proc_name;
      proc.OverloadNo = ref.overload_no;
    }
  }
}

}  // namespace wrapsmith
