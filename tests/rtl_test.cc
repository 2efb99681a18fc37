/*
 * Tests the runtime-library helpers: code page conversion, string lists, Format, atomic file
 * writes, ini-backed settings, the class registry and the strand caption and wait-cursor helpers.
 * Each test builds its own data or temporary folder. The class registry and the wait-cursor
 * handler are global, so their tests reset them before returning.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/os/path_rules.h"
#include "platform/rtl/class_registry.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/file_io.h"
#include "platform/rtl/format.h"
#include "platform/rtl/reg_ini_file.h"
#include "platform/rtl/string_list.h"
#include "platform/strand/strand.h"
#include "test_support.h"

using testing_support::PathText;
using testing_support::ReadTextFile;
using testing_support::TempDir;

TEST(CodePage, EveryByteRoundTrips) {
  std::string all;
  // All 256 byte values must survive FromCodePage followed by ToCodePage, so conversion loses no
  // byte.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(rtl::ToCodePage(rtl::FromCodePage(all)), all);
}

TEST(CodePage, MapsWindows1252Characters) {
  // Bytes decode as Windows-1252 into UTF-8, e.g. 0x80 becomes U+20AC. Characters outside the code
  // page become "?".
  EXPECT_EQ(rtl::FromCodePage("\x80"), "\u20AC");
  EXPECT_EQ(rtl::FromCodePage("\xE9"), "\u00E9");
  EXPECT_EQ(rtl::ToCodePage("caf\u00E9 \u20AC"), "caf\xE9 \x80");
  EXPECT_EQ(rtl::ToCodePage("\u0416"), "?");  // Cyrillic has no place in the code page
}

TEST(StringList, UnsortedLookupIgnoresCaseAndKeepsOrder) {
  rtl::StringList list;
  list.Add("Value");
  list.Add("result");
  list.Add("VALUE");
  EXPECT_EQ(list.Count(), 3u);
  // Lookup ignores case and returns the first match, so "value" finds index 0 even though "VALUE"
  // is also in the unsorted list.
  EXPECT_EQ(list.IndexOf("RESULT"), 1u);
  EXPECT_EQ(list.IndexOf("value"), 0u);
  EXPECT_FALSE(list.Contains("Self"));
}

TEST(StringList, SortedListOrdersByFoldedAsciiAndIgnoresDuplicates) {
  rtl::BasicStringList<int> list(true);
  // The sorted list compares names folded to upper case, so "TQUERY" counts as a duplicate of
  // "tQuery" and is dropped, and the first object, 1, is kept.
  list.Add("tQuery", 1);
  list.Add("TDatabase", 2);
  list.Add("TQUERY", 3);
  list.Add("T_Table", 4);
  ASSERT_EQ(list.Count(), 3u);
  EXPECT_EQ(list[0], "TDatabase");
  EXPECT_EQ(list[1], "tQuery");
  EXPECT_EQ(list[2], "T_Table");  // '_' comes after the letters once they are folded to upper case
  EXPECT_EQ(list.Object(*list.IndexOf("tquery")), 1);
}

TEST(StringList, ValueFindsNameValueLines) {
  rtl::StringList list;
  list.Add("MYDB=Form1.Database1");
  // Value matches the part before '=' ignoring case, and returns nullopt when no line has that
  // name.
  EXPECT_EQ(list.Value("mydb"), "Form1.Database1");
  EXPECT_EQ(list.Value("other"), std::nullopt);
}

TEST(Format, ReplacesPlaceholdersInOrder) {
  // Each %s or %d takes the next argument as text, and %% gives a literal percent. A placeholder
  // with no argument left becomes empty.
  EXPECT_EQ(rtl::Format("'%s' is %d%% done", {"x", "50"}), "'x' is 50% done");
  EXPECT_EQ(rtl::Format("%s and %s", {"one"}), "one and ");
}

TEST(WriteFileAtomic, ReplacesTheFileAndKeepsItsMode) {
  TempDir dir;
  const auto file = dir / "unit.pas";
  testing_support::WriteTextFile(file, "old");
  using enum std::filesystem::perms;
  std::filesystem::permissions(file, owner_read | owner_write | group_read);
  rtl::WriteFileAtomic(file, "new text");
  EXPECT_EQ(ReadTextFile(file), "new text");
  if (testing_support::FilesKeepPermissionBits()) {
    EXPECT_EQ(testing_support::PermissionBits(file), owner_read | owner_write | group_read);
  }
  // Only one entry remains in the folder, so no temporary file is left after the replace.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(WriteFileAtomic, FailureNamesTheFileAndLeavesNothingBehind) {
  TempDir dir;
  const auto file = dir / "missing" / "unit.pas";
  try {
    rtl::WriteFileAtomic(file, "text");
    FAIL() << "expected an error";
  } catch (const rtl::EFileError& e) {
    // The message names the missing folder and the system's error text, and the folder is left
    // empty.
    EXPECT_THAT(e.what(), testing::HasSubstr(PathText(dir / "missing")));
    EXPECT_THAT(e.what(), testing::HasSubstr("No such file or directory"));
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(RegIniFile, StoresValuesAsTheRegistryIniClassDoes) {
  TempDir dir;
  const auto path = dir / "Velmora" / "settings.ini";
  {
    rtl::TRegIniFile reg(path);
    reg.WriteString("Wrapsmith", "Server", "/data/dict.sql");
    reg.WriteBool("Wrapsmith", "UseIntegers", true);
    reg.WriteInteger("BDE Migration Wizard", "Dest", 1);
    reg.WriteBool("Wrapsmith", "UseIntegers", false);
  }
  // Overwriting a key keeps its place, and sections appear in the order first written, each
  // followed by a blank line. Bools are stored as 0 and 1.
  EXPECT_EQ(ReadTextFile(path),
            "[Wrapsmith]\nServer=/data/dict.sql\nUseIntegers=0\n\n[BDE Migration Wizard]\nDest=1\n\n");
  rtl::TRegIniFile reg(path);
  // Section and key names match regardless of case.
  EXPECT_EQ(reg.ReadString("WRAPSMITH", "server", "x"), "/data/dict.sql");
  EXPECT_FALSE(reg.ReadBool("Wrapsmith", "UseIntegers", true));
  EXPECT_EQ(reg.ReadInteger("BDE Migration Wizard", "Dest", 0), 1);
  EXPECT_EQ(reg.ReadInteger("Wrapsmith", "Missing", 7), 7);
  EXPECT_TRUE(reg.ReadBool("Other", "Missing", true));
  EXPECT_EQ(reg.ReadInteger("Wrapsmith", "Server", 3), 3);  // not a number: the default
}

TEST(RegIniFile, TwoObjectsOnOneFileKeepEachOthersValuesAndValuesCanBeDeleted) {
  TempDir dir;
  const auto path = dir / "settings.ini";
  rtl::TRegIniFile first(path);
  rtl::TRegIniFile second(path);
  first.WriteString("Wrapsmith", "Server", "a.sql");
  second.WriteString("Tarnkit", "Server0", "b.sql");
  first.WriteString("Wrapsmith", "NServer", "h:1521:c.sql");
  first.DeleteKey("wrapsmith", "SERVER");
  first.DeleteKey("Wrapsmith", "Missing");
  // A write by one object keeps the other's section, so each write merges with what is already in
  // the file. DeleteKey ignores case, and deleting a missing key changes nothing.
  EXPECT_EQ(ReadTextFile(path), "[Wrapsmith]\nNServer=h:1521:c.sql\n\n[Tarnkit]\nServer0=b.sql\n\n");
  EXPECT_FALSE(first.ValueExists("Wrapsmith", "Server"));
}

// A value is read as it is written back: a lone carriage return ends its line.
TEST(RegIniFile, LineEndsOfEveryKindEndAValue) {
  TempDir dir;
  const auto path = dir / "settings.ini";
  // The file mixes CRLF, a lone CR and LF. After one write, every line ends in LF.
  testing_support::WriteTextFile(path, "[S]\r\nDirectory=/app\rDest=1\nCodePage=1251\r\r\n");
  rtl::TRegIniFile reg(path);
  EXPECT_EQ(reg.ReadString("S", "Directory", ""), "/app");
  EXPECT_EQ(reg.ReadInteger("S", "Dest", 0), 1);
  EXPECT_EQ(reg.ReadInteger("S", "CodePage", 0), 1251);
  reg.WriteString("S", "Directory", reg.ReadString("S", "Directory", ""));
  EXPECT_EQ(ReadTextFile(path), "[S]\nDirectory=/app\nDest=1\nCodePage=1251\n\n");
}

// The user's settings live where the system's programs keep theirs: $XDG_CONFIG_HOME on
// POSIX, %APPDATA% on Windows (the system that writes paths with '\\').
TEST(RegIniFile, DefaultPathFollowsTheSystemsSettingsFolder) {
  TempDir dir;
  const testing_support::ScopedEnv config("XDG_CONFIG_HOME", PathText(dir / "config"));
  const testing_support::ScopedEnv appdata("APPDATA", PathText(dir / "roaming"));
  // Windows is recognised by its preferred separator.
  const bool windows = os::PreferredSeparator() == '\\';
  EXPECT_EQ(rtl::TRegIniFile::DefaultPath(), dir / (windows ? "roaming" : "config") / "Velmora" / "settings.ini");
}

TEST(ClassRegistry, FindsClassesAndPublishedPropertiesIgnoringCase) {
  // The registry is global, so it is cleared before and after. GetClass ignores case and returns
  // nullptr for names never registered.
  rtl::ClearClassRegistry();
  rtl::RegisterClass("TTarnQuery", {"Active", "SQL", "Session"});
  const rtl::TClassInfo* info = rtl::GetClass("ttarnquery");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->name, "TTarnQuery");
  EXPECT_TRUE(info->HasPublishedProperty("sql"));
  EXPECT_FALSE(info->HasPublishedProperty("DatabaseName"));
  EXPECT_EQ(rtl::GetClass("TQuery"), nullptr);
  rtl::ClearClassRegistry();
}

TEST(Strand, RemoveAmpersands) {
  const std::pair<const char*, const char*> cases[] = {
      {"&Tarnkit", "Tarnkit"}, {"Save && &Close", "Save & Close"}, {"plain", "plain"}, {"end&", "end"}};
  for (const auto& [caption, expected] : cases) EXPECT_EQ(strand::RemoveAmpersands(caption), expected) << caption;
}

TEST(Strand, WaitCursorCallsNest) {
  std::vector<bool> shown;
  // The handler is called only on the outermost start and stop: true as the depth leaves 0 and
  // false when it returns to 0. The unmatched StopWait adds no call and leaves the depth at 0.
  strand::SetWaitCursorHandler([&](bool waiting) { shown.push_back(waiting); });
  {
    strand::WaitCursor outer;
    strand::WaitCursor inner;
    EXPECT_EQ(strand::WaitDepth(), 2);
  }
  strand::StopWait();  // an unmatched stop is harmless
  EXPECT_EQ(strand::WaitDepth(), 0);
  EXPECT_EQ(shown, (std::vector<bool>{true, false}));
  strand::SetWaitCursorHandler(nullptr);
}
