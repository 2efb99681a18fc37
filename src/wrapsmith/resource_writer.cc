/*
 * Writes the palette images and resource directives for the generated unit. WriteResources loads
 * the three BMP images once. For .NET it writes them as files under the images folder with {$R}
 * directives. For Win32 it copies them into a private temporary folder, writes .rc scripts naming
 * them, runs brcc32 to build .res files and adds directives for those. With both targets the
 * directives sit inside {$IFDEF CLR}/{$ELSE}/{$ENDIF}. OpenBlock and CloseBlock track nesting in
 * indent_, and written_ collects every file kept.
 */
#include "wrapsmith/resource_writer.h"

#include <optional>

#include "platform/os/file_identity.h"
#include "platform/os/file_system.h"
#include "platform/os/path_rules.h"
#include "platform/os/process.h"
#include "platform/os/temp_folder.h"
#include "platform/rtl/ascii.h"
#include "platform/rtl/file_io.h"
#include "wrapsmith/package_model.h"
#include "wrapsmith/palette_images.h"
#include "wrapsmith/wrapper_options.h"

namespace wrapsmith {
namespace {

// Indices 0, 1 and 2 are the 16, 24 and 32 pixel images; the 24 pixel name has no suffix.
constexpr const char* kSizeSuffixes[] = {"16", "", "32"};

// Removes the script once it has been written, whatever happens next.
class ScriptGuard {
 public:
  explicit ScriptGuard(std::string path) : path_(std::move(path)) {}
  // The destructor removes the script whenever the guard leaves scope, including when the compile
  // step throws.
  ~ScriptGuard() { os::RemoveFile(path_); }
  ScriptGuard(const ScriptGuard&) = delete;
  ScriptGuard& operator=(const ScriptGuard&) = delete;

 private:
  std::string path_;
};

// An old resource file that cannot be deleted is left empty instead.
void ClearOldResource(const std::string& path) {
  // Nothing to clear when the path is absent; kNoFollow makes a link count as present itself.
  if (os::KindOf(path, os::Links::kNoFollow) == os::FileKind::kMissing) return;
  // An emptied file fails BuildResFile's size check, so a stale resource is reported as not
  // written instead of counting as fresh.
  if (os::RemoveFile(path)) return;
  try {
    rtl::WriteFileAtomic(path, "");
  } catch (const rtl::EFileError&) {
  }
}

// What became of the resource compiler, for a warning; no folder means it was found nowhere.
std::string CompilerOutcome(int exit_code, const std::string& tools_folder) {
  // An empty folder here means the search in ResourceCompilerFolder found the compiler nowhere.
  if (exit_code == os::kNotStarted && tools_folder.empty()) {
    return "could not be started: there is no brcc32.exe beside the program (in " + os::ExecutableFolder() +
           ") or in a folder of the PATH";
  }
  if (exit_code == os::kNotStarted) return "could not be started from " + tools_folder;
  if (exit_code == os::kWaitFailed) return "was started, but waiting for it failed";
  return "ended with exit code " + std::to_string(exit_code);
}

}  // namespace

// size_index must be 0 to 2. For example, index 2, class TMyPkg and upper give TMYPKG32, while
// index 1 with an empty class gives TTarnUserPackage.
std::string PaletteBitmapName(int size_index, bool upper, const std::string& class_name) {
  const std::string name = (class_name.empty() ? "TTarnUserPackage" : class_name) + kSizeSuffixes[size_index];
  return upper ? rtl::UpperCase(name) : name;
}

// The three scripts BuildResFile asks for select sizes as follows: (true, true, false) selects
// only index 0, (false, false, true) selects all three, and (false, true, false) selects only
// index 1.
bool IncludeSize(int size_index, bool for_ver170, bool single24, bool all_sizes) {
  return all_sizes || (size_index == 0 && for_ver170) || (size_index == 1 && single24 && !for_ver170);
}

std::string ResourceCompilerCommand(const std::string& tools_folder, const std::string& base) {
  return "\"" + tools_folder + "brcc32.exe \" -r \"" + base + ".rc\" -fo\"" + base + ".res\"";
}

std::string ResourceCompilerFolder() {
  const std::string program = os::ExecutableFolder();
  // Searches beside the program first, then in ../lib/velmora/ relative to it.
  return os::FindProgramFolder("brcc32.exe", {program, program + "../lib/velmora/"});
}

TResourceWriter::TResourceWriter(const TWrapperOptions& options, const TWrappedPackages& packages,
                                 TLineList& resource_lines, std::string tools_folder, Warn warn)
    : options_(options),
      packages_(packages),
      lines_(resource_lines),
      tools_folder_(std::move(tools_folder)),
      warn_(std::move(warn)) {}

TResourceWriter::~TResourceWriter() = default;

void TResourceWriter::AddLine(const std::string& text) { lines_.Add(indent_, text); }

void TResourceWriter::OpenBlock(const std::string& text) {
  AddLine(text);
  indent_ += "  ";
}

void TResourceWriter::CloseBlock(const std::string& text) {
  // The indent never shrinks below empty. An empty text only drops the indent, which lets the
  // VER180 block end without a line so that the following {$ELSE} starts at the outer level.
  indent_.resize(indent_.size() >= 2 ? indent_.size() - 2 : 0);
  if (!text.empty()) AddLine(text);
}

std::string TResourceWriter::TempBitmapFileName(int size_index, bool small, const std::string& class_name) const {
  // small forces the 16 pixel file name; VER170 scripts list only that image.
  return os::CombinePath(os::Utf8FromPath(TempFolder().Path()),
                         PaletteBitmapName(small ? 0 : size_index, false, class_name) + ".bmp");
}

// Temporary bitmaps go into a folder made for the run, never to predictable names in
// the shared temporary folder.
const os::TPrivateTempFolder& TResourceWriter::TempFolder() const {
  // The folder is made lazily from a const accessor, hence the mutable member.
  if (!temp_) temp_ = std::make_unique<os::TPrivateTempFolder>("wrapsmith-");
  return *temp_;
}

std::string TResourceWriter::BitmapFileName(int size_index, const std::string& class_name, bool older,
                                            bool relative) const {
  // The unit names its bitmaps as Windows does; the files are written with the system's separator.
  const std::string separator(1, relative ? '\\' : os::PreferredSeparator());
  std::string name = (relative ? "" : options_.Directory) + options_.ImagesDirectory + separator;
  // Older versions get only the unsuffixed name, in a Delphi8 subfolder when AllVersions is set.
  // For example, with images folder img, unit U, class TPkg and relative paths, index 2 gives
  // img\U.TPkg32.bmp for the current version.
  if (older) {
    if (options_.AllVersions) name += "Delphi8" + separator;
    size_index = 1;
  }
  return name + options_.UnitName + "." + PaletteBitmapName(size_index, false, class_name) + ".bmp";
}

void TResourceWriter::WriteResources() {
  // An empty class name with upper gives TTARNUSERPACKAGE16, TTARNUSERPACKAGE and
  // TTARNUSERPACKAGE32, the three names LoadPaletteImage knows.
  for (int i = 0; i < 3; ++i) bitmaps_[static_cast<std::size_t>(i)] = LoadPaletteImage(PaletteBitmapName(i, true, ""));
  if (options_.GenerateCLR) {
    if (options_.GenerateWin32) OpenBlock("{$IFDEF CLR}");
    WriteClrBitmaps(true);
    if (options_.AllVersions) WriteClrBitmaps(false);
    // Added without indent_, so {$ELSE} lines up with {$IFDEF CLR} while the Win32 directives keep
    // the block's indent. WriteWin32Resources closes the block.
    if (options_.GenerateWin32) lines_.Add("{$ELSE}");
  }
  if (options_.GenerateWin32) WriteWin32Resources();
  AddLine("");
}

void TResourceWriter::WriteClrBitmaps(bool current) {
  if (options_.AllVersions) OpenBlock(current ? "{$IFDEF VER180}" : "{$ELSE}");
  for (const TWrappedPackage& package : packages_) {
    // The current version gets three files per class; the older versions get one under the
    // unsuffixed name.
    for (int i = 0; i < (current ? 3 : 1); ++i) {
      const int size = current ? i : 1;
      const std::string file = BitmapFileName(size, package.ClassName, !current, false);
      // The file is written at its full path, while the directive names it relative to the unit's
      // folder.
      rtl::WriteFileAtomic(file, bitmaps_[static_cast<std::size_t>(i)]);
      written_.push_back(file);
      AddLine("{$R " + BitmapFileName(size, package.ClassName, !current, true) + "}");
    }
  }
  if (options_.AllVersions) CloseBlock(current ? "" : "{$ENDIF}");
}

void TResourceWriter::WriteWin32Resources() {
  for (const TWrappedPackage& package : packages_) {
    for (int i = 0; i < 3; ++i) {
      // All three images per class are copied to the private folder, where the .rc scripts point.
      rtl::WriteFileAtomic(TempBitmapFileName(i, false, package.ClassName), bitmaps_[static_cast<std::size_t>(i)]);
    }
  }
  // With AllVersions, U9.res holds only the 16 pixel image under the unsuffixed name, U10p.res
  // holds all three sizes, and U.res holds the 24 pixel image. Without AllVersions, a single U.res
  // holds all three.
  if (options_.AllVersions) BuildResFile(true, true, false);
  BuildResFile(false, false, true);
  if (options_.AllVersions) BuildResFile(false, true, false);
  const std::string& unit = options_.UnitName;
  if (options_.AllVersions) {
    for (const std::string& line :
         Lines{"{$IFDEF VER170}", "  {$R " + unit + "9.res}", "{$ELSE}", "  {$R " + unit + ".res}", "{$ENDIF}",
               "{$IFDEF VER180}", "  {$R " + unit + "10p.res}", "{$ENDIF}"}) {
      AddLine(line);
    }
  } else {
    AddLine("{$R " + unit + ".res}");
  }
  if (options_.GenerateCLR) CloseBlock("{$ENDIF}");
  temp_.reset();  // the temporary bitmaps go with their folder
}

Lines TResourceWriter::ResourceScript(bool for_ver170, bool single24, bool all_sizes) const {
  Lines script;
  for (const TWrappedPackage& package : packages_) {
    for (int i = 0; i < 3; ++i) {
      if (!IncludeSize(i, for_ver170, single24, all_sizes)) continue;
      // With all sizes, each image keeps its own suffixed name. Otherwise the one included image
      // takes the unsuffixed name, so a VER170 script lists the 16 pixel file as TPKG.
      script.push_back(PaletteBitmapName(all_sizes ? i : 1, true, package.ClassName) + " BITMAP \"" +
                       TempBitmapFileName(i, for_ver170, package.ClassName) + "\"");
    }
  }
  return script;
}

std::string TResourceWriter::ResourceBase(bool for_ver170, bool all_sizes) const {
  std::string base = options_.Directory + options_.UnitName;
  // Suffixes apply only with AllVersions; otherwise every script shares the plain base.
  if (for_ver170 && options_.AllVersions) return base + "9";
  if (all_sizes && options_.AllVersions) return base + "10p";
  return base;
}

void TResourceWriter::BuildResFile(bool for_ver170, bool single24, bool all_sizes) {
  const std::string base = ResourceBase(for_ver170, all_sizes);
  rtl::WriteFileAtomic(base + ".rc", JoinLines(ResourceScript(for_ver170, single24, all_sizes)));
  const ScriptGuard script(base + ".rc");
  // Clearing the old output first means a failed compile cannot leave an earlier file that counts
  // as written.
  ClearOldResource(base + ".res");
  const int exit_code =
      tools_folder_.empty() ? os::kNotStarted : os::RunAndWait(ResourceCompilerCommand(tools_folder_, base), 0);
  std::error_code ec;
  const std::optional<os::TFileFacts> res = os::FactsOf(base + ".res", os::Links::kFollow, ec);
  // Only a non-empty regular file, reached by following links, counts as produced. Lookup errors
  // go into ec and count as not written.
  const bool written = res && res->kind == os::FileKind::kFile && res->size > 0;
  if (written) written_.push_back(base + ".res");
  // A non-zero exit with a file present is reported as possibly incomplete; a missing file is
  // reported as not written.
  if (warn_ && (exit_code != 0 || !written)) {
    warn_("the resource compiler " + CompilerOutcome(exit_code, tools_folder_) + "; the unit refers to " + base +
          ".res, which " + (written ? "may be incomplete" : "was not written"));
  }
}

}  // namespace wrapsmith
