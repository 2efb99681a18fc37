#include "wrapsmith/generation_driver.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <filesystem>

#include "platform/rtl/ascii.h"
#include "platform/rtl/prompter.h"
#include "wrapsmith/identifier_utils.h"
#include "wrapsmith/messages.h"
#include "wrapsmith/package_model.h"
#include "wrapsmith/wrapper_options.h"

namespace wrapsmith {

SubprogramRef ParseSubprogramText(std::string_view text) {
  const auto colon = text.find(':');
  if (colon == std::string_view::npos) return {std::string(text), 0};
  const std::string number = rtl::Trim(text.substr(colon + 1));
  int overload = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), overload);
  if (number.empty() || error != std::errc() || end != number.data() + number.size()) return {std::string(text), 0};
  return {std::string(text.substr(0, colon)), overload};
}

void BuildModel(TWrappedPackages& packages, const std::vector<PackageSelection>& selection) {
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

std::string WithTrailingSeparator(std::string_view folder) {
  std::string dir(folder);
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

bool CheckTarget(const std::string& directory, const std::string& unit_name, const std::string* images_folder,
                 rtl::Prompter& prompter) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const std::string caption = LoadMessage(kMsgWrapsmith);
  if (!fs::is_directory(directory, ec)) {
    prompter.ShowError(caption, FormatMessage(kMsgTargetDirectoryMissing, directory));
    return false;
  }
  if (!TIdentifierUtils::CheckIdentifier(unit_name, prompter)) return false;
  const std::string file = directory + unit_name + ".pas";
  if (fs::exists(file, ec) &&
      !prompter.AskYesNo(caption, FormatMessage(kMsgAlreadyExists, file) + "\r" + LoadMessage(kMsgReplaceIt))) {
    return false;
  }
  if (images_folder && fs::is_directory(directory + *images_folder, ec) &&
      !prompter.AskYesNo(
          caption, FormatMessage(kMsgImageFolderExists, *images_folder) + "\r" + LoadMessage(kMsgOverwriteFiles))) {
    return false;
  }
  return true;
}

bool EnsureImageDir(const TWrapperOptions& options, std::string_view suffix, rtl::Prompter& prompter) {
  const std::string path = options.Directory + options.ImagesDirectory + std::string(suffix);
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return true;
  if (::mkdir(path.c_str(), 0777) == 0) return true;
  prompter.ShowError(LoadMessage(kMsgWrapsmith), FormatMessage(kMsgCreateDirectoryFailed, path));
  return false;
}

}  // namespace wrapsmith
