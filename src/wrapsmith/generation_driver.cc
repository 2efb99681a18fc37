/*
 * Drives one generation run from a request. Generate copies the options, gives the target folder a
 * trailing separator and asks CheckTarget whether the folder, the unit name and any existing unit
 * or images folder allow writing; WriteUnit runs only on kUsable. WriteUnit fills a
 * TPackageWrapper over a fresh session with the options, callbacks, tools folder and package
 * model, then creates the images folders, connects, rebuilds the type maps and generates, in that
 * order. Each early stop is a GenerationResult with no files; the prompter has already shown why,
 * except for a failed connect, whose text travels in message.
 */
#include "wrapsmith/generation_driver.h"

#include "platform/os/file_system.h"
#include "platform/os/path_rules.h"
#include "platform/rtl/prompter.h"
#include "platform/tarnkit/tarn_session.h"
#include "wrapsmith/identifier_utils.h"
#include "wrapsmith/messages.h"
#include "wrapsmith/package_wrapper.h"

namespace wrapsmith {
namespace {

// Images are wanted only when CLR output, components and resource files are all switched on; with
// any one of them off, no images folder is checked or created.
bool ImagesWanted(const TWrapperOptions& options) {
  return options.GenerateCLR && options.GenerateComponents && options.GenerateResFiles;
}

// The images folder and, with all versions, its folder for the older compilers.
bool EnsureImageDirs(const TWrapperOptions& options, rtl::Prompter& prompter) {
  if (!ImagesWanted(options)) return true;
  if (!EnsureImageDir(options, "", prompter)) return false;
  // Without AllVersions the images folder alone is enough; with it a subfolder is made as well,
  // and only after the first folder succeeded.
  return !options.AllVersions || EnsureImageDir(options, os::PreferredSeparator() + std::string("Delphi8"), prompter);
}

// An early stop carries no files; message is filled only for a failed connect.
GenerationResult Stopped(GenerationOutcome outcome, std::string message = "") {
  return {outcome, {}, std::move(message)};
}

// The run after the target has been checked: `options` has its final Directory.
GenerationResult WriteUnit(const TWrapperOptions& options, const GenerationRequest& request, rtl::Prompter& prompter,
                           const GenerationCallbacks& callbacks) {
  tarnkit::TTarnSession session;
  TPackageWrapper wrapper(session);
  wrapper.Options() = options;
  wrapper.Callbacks = callbacks;
  wrapper.ToolsFolder = request.tools_folder;
  BuildModel(wrapper.Packages, request.selection);
  // The folders are made before connecting, so a folder that cannot be created stops the run
  // before the dictionary is reached.
  if (!EnsureImageDirs(options, prompter)) return Stopped(GenerationOutcome::kImagesFolderFailed);
  try {
    ConnectSession(session, request.connection);
  } catch (const std::exception& e) {
    return Stopped(GenerationOutcome::kCannotConnect, e.what());
  }
  wrapper.UpdateTypeMaps();
  wrapper.Generate();
  return {GenerationOutcome::kWritten, wrapper.WrittenFiles(), ""};
}

}  // namespace

void ConnectSession(tarnkit::TTarnSession& session, const ConnectionParams& connection) {
  session.Server = connection.server;
  session.Username = connection.user;
  session.Password = connection.password;
  session.Direct = connection.direct;
  // Connect runs only after all four properties are set; its errors are not caught here.
  session.Connect();
}

GenerationResult Generate(const GenerationRequest& request, rtl::Prompter& prompter,
                          const GenerationCallbacks& callbacks) {
  TWrapperOptions options = request.options;
  // A Directory of "out" becomes "out" plus the separator, so CheckTarget and EnsureImageDir can
  // append names to it directly.
  options.Directory = WithTrailingSeparator(options.Directory);
  // A null pointer tells CheckTarget that no images folder is wanted, so no question about an
  // existing one is asked.
  const std::string* images = ImagesWanted(options) ? &options.ImagesDirectory : nullptr;
  switch (CheckTarget(options.Directory, options.UnitName, images, prompter)) {
    case TargetCheck::kRefused:
      return Stopped(GenerationOutcome::kRefused);
    case TargetCheck::kUnusable:
      return Stopped(GenerationOutcome::kBadTarget);
    case TargetCheck::kUsable:
      break;
  }
  return WriteUnit(options, request, prompter, callbacks);
}

std::string WithTrailingSeparator(std::string_view folder) {
  std::string dir(folder);
  // An empty folder becomes just the separator; a folder already ending in any separator the
  // platform accepts is left as it is.
  if (dir.empty() || !os::IsPathSeparator(dir.back())) dir += os::PreferredSeparator();
  return dir;
}

TargetCheck CheckTarget(const std::string& directory, const std::string& unit_name, const std::string* images_folder,
                        rtl::Prompter& prompter) {
  const std::string caption = LoadMessage(kMsgWrapsmith);
  if (os::KindOf(directory) != os::FileKind::kFolder) {
    prompter.ShowError(caption, FormatMessage(kMsgTargetDirectoryMissing, directory));
    return TargetCheck::kUnusable;
  }
  if (!TIdentifierUtils::CheckIdentifier(unit_name, prompter)) return TargetCheck::kUnusable;
  const std::string file = directory + unit_name + ".pas";
  // Any existing entry at the unit path, not only a file, raises the replace question; No stops
  // with kRefused.
  if (os::KindOf(file) != os::FileKind::kMissing &&
      !prompter.AskYesNo(caption, FormatMessage(kMsgAlreadyExists, file) + "\r" + LoadMessage(kMsgReplaceIt))) {
    return TargetCheck::kRefused;
  }
  if (images_folder && os::KindOf(directory + *images_folder) == os::FileKind::kFolder &&
      !prompter.AskYesNo(
          caption, FormatMessage(kMsgImageFolderExists, *images_folder) + "\r" + LoadMessage(kMsgOverwriteFiles))) {
    return TargetCheck::kRefused;
  }
  return TargetCheck::kUsable;
}

bool EnsureImageDir(const TWrapperOptions& options, std::string_view suffix, rtl::Prompter& prompter) {
  const std::string path = options.Directory + options.ImagesDirectory + std::string(suffix);
  if (os::KindOf(path) == os::FileKind::kFolder) return true;
  std::error_code ec;
  // Only the path appears in the message; the error code is not shown.
  if (os::MakeFolder(path, ec)) return true;
  prompter.ShowError(LoadMessage(kMsgWrapsmith), FormatMessage(kMsgCreateDirectoryFailed, path));
  return false;
}

}  // namespace wrapsmith
