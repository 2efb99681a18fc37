#include "shiftwell/file_utils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "shiftwell/log_writer.h"
#include "test_support.h"

using namespace shiftwell;
using testing_support::ReadTextFile;
using testing_support::TempDir;
using testing_support::WriteTextFile;

TEST(FileUtils, CombinePath) {
  const std::tuple<const char*, const char*, const char*> cases[] = {{"/src", "Unit1.pas", "/src/Unit1.pas"},
                                                                     {"/src/", "/Unit1.pas", "/src/Unit1.pas"},
                                                                     {"", "RBackup", "RBackup"},
                                                                     {"/src", "", "/src/"},
                                                                     {"/src", "/", "/src//"},
                                                                     {"a", "//b", "a//b"}};
  for (const auto& [folder, name, expected] : cases) EXPECT_EQ(CombinePath(folder, name), expected);
}

TEST(FileUtils, GetBackupFileName) {
  const std::pair<const char*, const char*> cases[] = {
      {"Unit1.pas", "Unit1.~pas"}, {"/app/Main.DFM", "/app/Main.~DFM"}, {"a.b.c", "a.b.~c"}, {"Makefile", "Makefile.~"},
      {"Notes.", "Notes.~"},       {"/x.d/Makefile", "/x.d/Makefile.~"}};
  for (const auto& [name, expected] : cases) EXPECT_EQ(GetBackupFileName(name), expected);
}

TEST(FileUtils, ForceFoldersCreatesEachMissingLevel) {
  TempDir dir;
  EXPECT_TRUE(ForceFolders((dir / "a/b/").string()));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "a/b"));
  EXPECT_TRUE(ForceFolders((dir / "a/b/c").string()));
  EXPECT_TRUE(ForceFolders((dir / "a/b/c").string()));  // already there
  EXPECT_TRUE(ForceFolders("/"));
  EXPECT_FALSE(ForceFolders(""));
  WriteTextFile(dir / "file", "x");
  EXPECT_FALSE(ForceFolders((dir / "file/sub").string()));
}

TEST(FileUtils, ClearFolderRemovesLinksWithoutFollowingThem) {
  TempDir dir, outside;
  WriteTextFile(outside / "keep.txt", "precious");
  std::filesystem::create_directories(dir / "tree/sub");
  WriteTextFile(dir / "tree/sub/a.pas", "x");
  std::filesystem::create_directory_symlink(outside.path(), dir / "tree/link");
  EXPECT_TRUE(DeleteFolder((dir / "tree").string()));
  EXPECT_FALSE(std::filesystem::exists(dir / "tree"));
  EXPECT_EQ(ReadTextFile(outside / "keep.txt"), "precious");
}

TEST(FileUtils, CopyFolderReplacesFilesAndCreatesFolders) {
  TempDir source, target;
  std::filesystem::create_directories(source / "sub/deeper");
  WriteTextFile(source / "a.pas", "new a");
  WriteTextFile(source / "sub/deeper/b.pas", "new b");
  WriteTextFile(target / "a.pas", "old a");
  EXPECT_TRUE(CopyFolder(source.path().string(), target.path().string()));
  EXPECT_EQ(ReadTextFile(target / "a.pas"), "new a");
  EXPECT_EQ(ReadTextFile(target / "sub/deeper/b.pas"), "new b");
}

TEST(FileUtils, PathParts) {
  EXPECT_EQ(ExtractFileDir("/app/src/Main.pas"), "/app/src");
  EXPECT_EQ(ExtractFileDir("Main.pas"), "");
  EXPECT_EQ(ExtractFileName("/app/src/Main.pas"), "Main.pas");
  EXPECT_EQ(ExtractFileExt("/app.d/Main"), "");
  EXPECT_EQ(ChangeFileExt("/app/Main.pas", ".DFM"), "/app/Main.DFM");
}

TEST(LogWriter, DoubleSpacedLinesAfterTitleAndStamp) {
  TempDir dir;
  const std::string file = (dir / "Wiz_Log.txt").string();
  WriteTextFile(file, "old contents that must go");
  TLogWriter log;
  log.WriteLine("before open: ignored");
  log.Title = "BDE Migration Wizard log";
  log.StampCaption = "Created at:";
  log.DoubleSpaced = true;
  log.Open(file);
  log.WriteLine("Initializing unit list");
  log.WriteLine(" ");
  log.WriteLine("ends in a line feed\n");
  log.WriteLine("caf\xE9");
  log.Close();
  const std::string text = ReadTextFile(file);
  const std::string stamp = "Created at: ";
  const auto stamp_at = text.find(stamp);
  ASSERT_NE(stamp_at, std::string::npos);
  const auto stamp_end = text.find("\r\n", stamp_at);
  EXPECT_EQ(text.substr(0, stamp_at), "BDE Migration Wizard log\r\n\r\n");
  EXPECT_EQ(text.substr(stamp_end),
            "\r\n\r\nInitializing unit list\r\n\r\n\r\n\r\nends in a line feed\n\r\ncaf\xE9\r\n\r\n");
  EXPECT_THROW(log.Open((dir / "missing/log.txt").string()), std::runtime_error);
}
