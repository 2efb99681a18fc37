#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "wrapsmith/unit_text.h"

namespace os {
class TPrivateTempFolder;
}

namespace wrapsmith {

class TWrapperOptions;
class TWrappedPackages;

// ClassName (or "TTarnUserPackage" when empty) with "16", nothing or "32" for size
// index 0, 1 or 2, upper-cased when asked.
std::string PaletteBitmapName(int size_index, bool upper, const std::string& class_name);

// Whether a resource script of this kind holds the image of this size.
bool IncludeSize(int size_index, bool for_ver170, bool single24, bool all_sizes);

// The resource compiler's command line for the script Base.rc and the output Base.res.
std::string ResourceCompilerCommand(const std::string& tools_folder, const std::string& base);
// Where the resource compiler brcc32.exe is, with a trailing separator: beside the
// program, in lib/velmora of the prefix it is installed in, or on the PATH (where a
// Delphi installation puts it); "" when it is nowhere, which the warning then says.
std::string ResourceCompilerFolder();

// Writes the palette bitmaps of every package class and the resource directives that
// include them: bitmap files in the images folder for .NET, resource files compiled by
// the resource compiler for Win32.
class TResourceWriter {
 public:
  using Warn = std::function<void(const std::string&)>;

  // `tools_folder` holds the resource compiler and ends with a separator; `warn` hears
  // of resource files that the compiler did not produce.
  TResourceWriter(const TWrapperOptions& options, const TWrappedPackages& packages, TLineList& resource_lines,
                  std::string tools_folder, Warn warn);
  ~TResourceWriter();

  void WriteResources();
  // The bitmaps and resource files that WriteResources wrote, in order.
  const std::vector<std::string>& WrittenFiles() const { return written_; }

  // The temporary copy of a class's bitmap, in the run's private folder.
  std::string TempBitmapFileName(int size_index, bool small, const std::string& class_name) const;
  // A .NET bitmap: the file's path, or with `relative` the directive's text below the
  // unit's folder, with the separators the Pascal compilers read.
  std::string BitmapFileName(int size_index, const std::string& class_name, bool older, bool relative) const;
  // The lines of one resource script.
  Lines ResourceScript(bool for_ver170, bool single24, bool all_sizes) const;

 private:
  void AddLine(const std::string& text);
  void OpenBlock(const std::string& text);
  void CloseBlock(const std::string& text);
  void WriteClrBitmaps(bool current);
  void WriteWin32Resources();
  void BuildResFile(bool for_ver170, bool single24, bool all_sizes);
  std::string ResourceBase(bool for_ver170, bool all_sizes) const;
  const os::TPrivateTempFolder& TempFolder() const;

  const TWrapperOptions& options_;
  const TWrappedPackages& packages_;
  TLineList& lines_;
  std::string tools_folder_;
  Warn warn_;
  std::string indent_;
  std::vector<std::string> written_;
  std::array<std::string, 3> bitmaps_;                    // BMP files of the 16, 24 and 32 pixel images
  mutable std::unique_ptr<os::TPrivateTempFolder> temp_;  // made on first use
};

}  // namespace wrapsmith
