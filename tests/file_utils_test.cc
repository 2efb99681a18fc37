/*
 * Checks the shiftwell path and folder helpers and the log writer against exact expected strings
 * and real files. String helpers are fed tables of inputs and results. Folder tests build trees
 * under TempDir directories and inspect the disk after each call. The log test reads the whole
 * file back and compares everything except the stamp's own text.
 */
#include "shiftwell/file_utils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/os/path_rules.h"
#include "shiftwell/log_writer.h"
#include "test_support.h"

using namespace shiftwell;
using testing_support::PathText;
using testing_support::ReadTextFile;
using testing_support::TempDir;
using testing_support::WriteTextFile;

// One separator of the system's own between folder and name.
TEST(FileUtils, CombinePath) {
  const std::string sep(1, os::PreferredSeparator());
  // Worked cases: "/src/" and "/Unit1.pas" join with one slash, not two. An empty folder gives the
  // name alone, and an empty name still gives the folder followed by the system separator.
  const std::tuple<std::string, std::string, std::string> cases[] = {{"/src", "Unit1.pas", "/src" + sep + "Unit1.pas"},
                                                                     {"/src/", "/Unit1.pas", "/src/Unit1.pas"},
                                                                     {"", "RBackup", "RBackup"},
                                                                     {"/src", "", "/src" + sep},
                                                                     {"/src", "/", "/src" + sep + "/"},
                                                                     {"a", "//b", "a" + sep + "/b"}};
  for (const auto& [folder, name, expected] : cases) EXPECT_EQ(CombinePath(folder, name), expected);
}

TEST(FileUtils, GetBackupFileName) {
  // The "~" goes after the last dot of the name part, so "a.b.c" gives "a.b.~c". With no dot, or a
  // dot only in a folder as in "/x.d/Makefile", ".~" is appended. A trailing dot, as in "Notes.",
  // just gains the "~".
  const std::pair<const char*, const char*> cases[] = {
      {"Unit1.pas", "Unit1.~pas"}, {"/app/Main.DFM", "/app/Main.~DFM"}, {"a.b.c", "a.b.~c"}, {"Makefile", "Makefile.~"},
      {"Notes.", "Notes.~"},       {"/x.d/Makefile", "/x.d/Makefile.~"}};
  for (const auto& [name, expected] : cases) EXPECT_EQ(GetBackupFileName(name), expected);
}

// True for a trailing separator, an existing path and the root. False for an empty path, or when
// one level is a regular file, as "file/sub" is here.
TEST(FileUtils, ForceFoldersCreatesEachMissingLevel) {
  TempDir dir;
  EXPECT_TRUE(ForceFolders(PathText(dir / "a/b/")));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "a/b"));
  EXPECT_TRUE(ForceFolders(PathText(dir / "a/b/c")));
  EXPECT_TRUE(ForceFolders(PathText(dir / "a/b/c")));  // already there
  EXPECT_TRUE(ForceFolders("/"));
  EXPECT_FALSE(ForceFolders(""));
  WriteTextFile(dir / "file", "x");
  EXPECT_FALSE(ForceFolders(PathText(dir / "file/sub")));
}

TEST(FileUtils, ClearFolderRemovesLinksWithoutFollowingThem) {
  if (!testing_support::CanMakeSymbolicLinks()) GTEST_SKIP() << "symbolic links cannot be made here";
  TempDir dir, outside;
  WriteTextFile(outside / "keep.txt", "precious");
  std::filesystem::create_directories(dir / "tree/sub");
  WriteTextFile(dir / "tree/sub/a.pas", "x");
  // The link points out of the tree; deleting the tree must remove the link itself and leave
  // keep.txt behind it untouched.
  std::filesystem::create_directory_symlink(outside.path(), dir / "tree/link");
  EXPECT_TRUE(DeleteFolder(PathText(dir / "tree")));
  EXPECT_FALSE(std::filesystem::exists(dir / "tree"));
  EXPECT_EQ(ReadTextFile(outside / "keep.txt"), "precious");
}

TEST(FileUtils, CopyFolderReplacesFilesAndCreatesFolders) {
  TempDir source, target;
  std::filesystem::create_directories(source / "sub/deeper");
  WriteTextFile(source / "a.pas", "new a");
  WriteTextFile(source / "sub/deeper/b.pas", "new b");
  WriteTextFile(target / "a.pas", "old a");
  // a.pas already exists in the target and is overwritten, and sub/deeper is created there.
  EXPECT_TRUE(CopyFolder(PathText(source.path()), PathText(target.path())));
  EXPECT_EQ(ReadTextFile(target / "a.pas"), "new a");
  EXPECT_EQ(ReadTextFile(target / "sub/deeper/b.pas"), "new b");
}

TEST(FileUtils, PathParts) {
  EXPECT_EQ(ExtractFileDir("/app/src/Main.pas"), "/app/src");
  EXPECT_EQ(ExtractFileDir("Main.pas"), "");
  EXPECT_EQ(ExtractFileName("/app/src/Main.pas"), "Main.pas");
  // The dot in the folder "app.d" does not count as an extension.
  EXPECT_EQ(ExtractFileExt("/app.d/Main"), "");
  EXPECT_EQ(ChangeFileExt("/app/Main.pas", ".DFM"), "/app/Main.DFM");
}

TEST(LogWriter, DoubleSpacedLinesAfterTitleAndStamp) {
  TempDir dir;
  const std::string file = PathText(dir / "Wiz_Log.txt");
  WriteTextFile(file, "old contents that must go");
  TLogWriter log;
  // Written before Open and dropped: it never reaches the file.
  log.WriteLine("before open: ignored");
  log.Title = "BDE Migration Wizard log";
  log.StampCaption = "Created at:";
  log.DoubleSpaced = true;
  // Open replaces the old contents. The file then starts with the title, an empty line, and the
  // caption followed by a space and a stamp.
  log.Open(file);
  log.WriteLine("Initializing unit list");
  // With DoubleSpaced each line ends in two CRLF pairs. " " is written as an empty line, a
  // trailing LF is kept before the added CRLF, and byte 0xE9 is written unchanged.
  log.WriteLine(" ");
  log.WriteLine("ends in a line feed\n");
  log.WriteLine("caf\xE9");
  log.Close();
  const std::string text = ReadTextFile(file);
  const std::string stamp = "Created at: ";
  const auto stamp_at = text.find(stamp);
  ASSERT_NE(stamp_at, std::string::npos);
  // The stamp's text is not compared, only what precedes the caption and what follows its line
  // end.
  const auto stamp_end = text.find("\r\n", stamp_at);
  EXPECT_EQ(text.substr(0, stamp_at), "BDE Migration Wizard log\r\n\r\n");
  EXPECT_EQ(text.substr(stamp_end),
            "\r\n\r\nInitializing unit list\r\n\r\n\r\n\r\nends in a line feed\n\r\ncaf\xE9\r\n\r\n");
  // Open on a path whose folder is missing throws.
  EXPECT_THROW(log.Open(PathText(dir / "missing/log.txt")), std::runtime_error);
}
