// Finding the file a project's text names: the disk's own spelling of every part, in
// whatever case and code page the text has it.

#include "platform/rtl/file_lookup.h"

#include <gtest/gtest.h>

#include "platform/os/path_rules.h"
#include "platform/rtl/ansi_code_page.h"
#include "platform/rtl/file_io.h"
#include "test_support.h"

namespace {

using testing_support::PathText;
using testing_support::TempDir;

TEST(FindNamedFile, GivesTheDisksSpellingOfEveryPart) {
  TempDir dir;
  std::filesystem::create_directories(dir / "Data/Отчеты");
  rtl::WriteFileAtomic(dir / "Data/DataMod.pas", "unit DataMod;");
  rtl::WriteFileAtomic(dir / "Data/Отчеты/Sales.pas", "unit Sales;");
  const std::string root = PathText(dir.path()) + os::PreferredSeparator();
  const rtl::AnsiCodePage& cp1251 = rtl::AnsiCodePage::Get(1251);
  struct Case {
    std::string named, found;
  };
  const Case cases[] = {
      {"Data/DataMod.pas", "Data/DataMod.pas"},
      {"data/DATAMOD.PAS", "Data/DataMod.pas"},
      {"DATA/\xCE\xF2\xF7\xE5\xF2\xFB/sales.pas", "Data/Отчеты/Sales.pas"},  // the folder in cp1251 bytes
      {"data/Missing/x.pas", "Data/Missing/x.pas"},                          // parts that match nothing stay
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rtl::FindNamedFile(root + c.named, cp1251), root + c.found) << c.named;
  }
}

TEST(FindNamedFile, TakesBackslashesWhereTheSystemDoes) {
  if (os::PreferredSeparator() != '\\') GTEST_SKIP() << "a backslash is part of a name on this system";
  TempDir dir;
  std::filesystem::create_directories(dir / "Data");
  rtl::WriteFileAtomic(dir / "Data/DataMod.pas", "unit DataMod;");
  const std::string root = PathText(dir.path()) + "\\";
  EXPECT_EQ(rtl::FindNamedFile(root + "data\\datamod.PAS", rtl::AnsiCodePage::Windows1252()),
            root + "Data\\DataMod.pas");
}

}  // namespace
