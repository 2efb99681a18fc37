#pragma once

#include <string>
#include <string_view>

namespace shiftwell {

// File-system routines of the replace run. None raises: each reports through its
// result. Paths follow the system's path rules (os/path_rules.h).

// Folder, exactly one separator, Name (one leading separator of Name dropped).
std::string CombinePath(std::string_view folder, std::string_view name);
// Creates every missing folder of the path from the left; an existing folder counts as
// success. An absolute path works; an empty path gives false.
bool ForceFolders(std::string_view path);
// The backup name of a file: Unit1.pas gives Unit1.~pas, a name without extension
// gains ".~".
std::string GetBackupFileName(std::string_view file_name);
// Deletes everything inside the folder; what cannot be deleted stays. Links are
// removed, never followed.
void ClearFolder(std::string_view folder);
// ClearFolder, then the folder itself; whether that last removal succeeded.
bool DeleteFolder(std::string_view folder);
// Copies the tree below Source into the existing folder Target, replacing files and
// creating missing folders one level at a time. Always true.
bool CopyFolder(std::string_view source, std::string_view target);

// The folder part of a path, without its trailing separator ("" for a bare name).
std::string ExtractFileDir(std::string_view path);
// The name part of a path.
std::string ExtractFileName(std::string_view path);
// The extension, dot included, of the name part ("" when none).
std::string ExtractFileExt(std::string_view path);
std::string ChangeFileExt(std::string_view path, std::string_view ext);

}  // namespace shiftwell
