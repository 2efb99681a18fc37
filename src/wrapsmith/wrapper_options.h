#pragma once

#include <cstdint>
#include <string>

namespace wrapsmith {

// Every setting of one generation run: a plain value that the wizard's pages or the
// command line fill and the generator reads.
class TWrapperOptions {
 public:
  std::string ObjectPrefix;
  std::string ParameterPrefix;
  bool GenerateWin32 = false;
  bool GenerateCLR = false;
  bool AllPackages = false;
  bool RemoveUnderscores = false;
  bool Overload = false;
  bool UseVariants = false;
  bool UseIntegers = false;
  bool UseNumbers = false;
  bool UseTimeStamps = false;
  bool UseDataSets = false;
  bool UseUnicode = false;
  bool AddToProject = false;
  bool AllVersions = false;
  bool GenerateComponents = false;
  bool GenerateResFiles = false;
  std::uint8_t IdentifierCase = 0;
  std::string Directory;  // ends with a path separator
  std::string ImagesDirectory;
  std::string UnitName;
  std::string ComponentPalette;

  bool PrefixObjects() const { return !ObjectPrefix.empty(); }
  void SetPrefixObjects(bool on) { ObjectPrefix = on ? "T" : ""; }
  bool PrefixParameters() const { return !ParameterPrefix.empty(); }
  void SetPrefixParameters(bool on) { ParameterPrefix = on ? "A" : ""; }
};

}  // namespace wrapsmith
