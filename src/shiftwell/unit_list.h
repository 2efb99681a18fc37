#pragma once

#include <string>
#include <vector>

namespace shiftwell {

// Whether the file is a unit source: a .pas or .dpr file, in any letter case.
bool IsUnitSource(const std::string& path);

// The units of a folder, and of its subfolders when `recurse`: in name order, depth
// first, each folder entered once however many links lead to it. Raises EReplaceError
// for a folder that cannot be read.
std::vector<std::string> FolderUnits(const std::string& folder, bool recurse);

// The chosen units of a project. An entry that names a .pas module of the project by its
// file name (letter case ignored) becomes that module's path, each module taken once, so
// that units of the same name in different folders each find their own; other entries
// stay as they are.
std::vector<std::string> ProjectUnits(const std::vector<std::string>& chosen, const std::vector<std::string>& modules);

}  // namespace shiftwell
