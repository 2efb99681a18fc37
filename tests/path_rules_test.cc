/*
 * Checks the path rules of both styles on whichever host runs the tests, as string work that
 * touches no file. One table gives each path with its style and the absoluteness, folder, name and
 * extension expected of it, and a loop puts every row through the four part functions. Combining
 * has a table of its own, and the last test checks that the overloads without a style agree with
 * the host's style.
 */
#include "platform/os/path_rules.h"

#include <gtest/gtest.h>

using os::PathStyle;

namespace {

constexpr PathStyle kPosix = PathStyle::kPosix;
constexpr PathStyle kWindows = PathStyle::kWindows;

// One row: the folder, name and extension are the exact strings expected back, empty where the
// part is absent, as for the name of "/" or the folder of "Main.pas".
struct PathCase {
  PathStyle style;
  const char* path;
  bool absolute;
  const char* folder;
  const char* name;
  const char* extension;
};

// Each host's spellings, checked on every host.
const PathCase kPathCases[] = {
    {kPosix, "/app/src/Main.pas", true, "/app/src", "Main.pas", ".pas"},
    {kPosix, "/Main.pas", true, "/", "Main.pas", ".pas"},
    {kPosix, "/", true, "/", "", ""},
    {kPosix, "Main.pas", false, "", "Main.pas", ".pas"},
    {kPosix, "src/", false, "src", "", ""},
    {kPosix, "a//b", false, "a/", "b", ""},
    {kPosix, "/x.d/Makefile", true, "/x.d", "Makefile", ""},
    {kPosix, "a.b.c", false, "", "a.b.c", ".c"},
    {kPosix, "C:\\data\\Main.pas", false, "", "C:\\data\\Main.pas", ".pas"},
    {kWindows, "C:\\data\\Main.pas", true, "C:\\data", "Main.pas", ".pas"},
    {kWindows, "c:/data/Main.pas", true, "c:/data", "Main.pas", ".pas"},
    {kWindows, "C:\\Main.pas", true, "C:\\", "Main.pas", ".pas"},
    {kWindows, "C:\\", true, "C:\\", "", ""},
    {kWindows, "C:Main.pas", false, "C:", "Main.pas", ".pas"},
    {kWindows, "\\data\\Main.pas", false, "\\data", "Main.pas", ".pas"},
    {kWindows, "\\\\server\\share\\Data\\DataMod.pas", true, "\\\\server\\share\\Data", "DataMod.pas", ".pas"},
    {kWindows, "\\\\server\\share\\Main.pas", true, "\\\\server\\share", "Main.pas", ".pas"},
    {kWindows, "\\\\server\\share", true, "\\\\server\\share", "", ""},
    {kWindows, "Data\\Main.dfm", false, "Data", "Main.dfm", ".dfm"},
    {kWindows, "x.d\\Makefile", false, "x.d", "Makefile", ""},
};

// The rows pin edge cases: "a//b" keeps one slash in its folder, a dot in a folder leaves
// "Makefile" without an extension, and a backslash path is one relative name under POSIX. On
// Windows, a drive without a separator or a separator without a drive is not absolute.
TEST(PathRules, PartsOfEachStyle) {
  for (const PathCase& c : kPathCases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(os::IsAbsolutePath(c.path, c.style), c.absolute);
    EXPECT_EQ(os::FolderPart(c.path, c.style), c.folder);
    EXPECT_EQ(os::NamePart(c.path, c.style), c.name);
    EXPECT_EQ(os::ExtensionPart(c.path, c.style), c.extension);
  }
}

// A separator of the style's own kind is added only where none stands, even after a folder spelled
// in the other style. Separators on both sides collapse to one, and an empty folder gives the name
// alone. A name that is a lone separator is kept, so "/src" and "/" give "/src//".
TEST(PathRules, CombineAddsOneSeparatorOfTheStyle) {
  const std::tuple<PathStyle, const char*, const char*, const char*> cases[] = {
      {kPosix, "/src", "Unit1.pas", "/src/Unit1.pas"},
      {kPosix, "/src/", "/Unit1.pas", "/src/Unit1.pas"},
      {kPosix, "", "RBackup", "RBackup"},
      {kPosix, "/src", "/", "/src//"},
      {kPosix, "C:\\src", "a.pas", "C:\\src/a.pas"},
      {kWindows, "C:\\src", "a.pas", "C:\\src\\a.pas"},
      {kWindows, "C:\\src\\", "\\a.pas", "C:\\src\\a.pas"},
      {kWindows, "C:/src/", "a.pas", "C:/src/a.pas"},
      {kWindows, "C:", "a.pas", "C:\\a.pas"},
      {kWindows, "\\\\server\\share", "Data", "\\\\server\\share\\Data"},
  };
  for (const auto& [style, folder, name, expected] : cases) {
    EXPECT_EQ(os::CombinePath(folder, name, style), expected) << folder << " + " << name;
  }
}

TEST(PathRules, NativeStyleIsOneOfTheOthers) {
  // The host counts as Windows style exactly when its preferred separator is a backslash.
  const PathStyle native = os::PreferredSeparator() == '\\' ? kWindows : kPosix;
  EXPECT_EQ(os::RootLength("C:\\x"), os::RootLength("C:\\x", native));
  EXPECT_EQ(os::IsPathSeparator('\\'), native == kWindows);
}

}  // namespace
