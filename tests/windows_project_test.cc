// Projects as they live on Windows machines: units named with backslashes and in another
// case than the disk has them, a backup folder given by its full path (a drive letter on
// Windows), a cp1251 project in a folder with a Cyrillic name, CRLF line ends throughout.
// A replace converts them and a restore gives every file back byte for byte.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "cli/shiftwell_commands.h"
#include "platform/os/path_rules.h"
#include "test_support.h"

using testing::HasSubstr;
using testing_support::PathText;
using testing_support::ReadTextFile;
using testing_support::TempDir;
using testing_support::TreeSnapshot;
using testing_support::WriteTextFile;

namespace {

// Whether every line of the text ends with CRLF.
bool EveryLineEndsWithCrlf(const std::string& text) {
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
    if (at == 0 || text[at - 1] != '\r') return false;
  }
  return true;
}

// The names of the files and folders of a snapshot.
std::vector<std::string> Names(const TreeSnapshot& tree) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : tree) names.push_back(name);
  return names;
}

class WindowsProjectTest : public testing::Test {
 protected:
  int Replace(const cli::ReplaceArgs& args) {
    out.str(""), err.str("");
    return cli::RunReplace(args, out, err);
  }
  int Restore(const std::string& undo) {
    out.str(""), err.str("");
    return cli::RunRestore(undo, out, err);
  }

  TempDir root, temp;
  const testing_support::ScopedTempRoot temp_root{temp.path()};
  std::ostringstream out, err;
};

TEST_F(WindowsProjectTest, UnitsNamedInAnotherCaseAndBackupsInAFolderGivenByItsFullPath) {
  const std::filesystem::path project = root / "Inventory";
  testing_support::CopyTree(std::filesystem::path(VELMORA_SOURCE_DIR) / "samples/bde_project", project);
  WriteTextFile(project / "Inventory.dpr",
                "program Inventory;\r\n\r\nuses\r\n  Forms,\r\n  Main in 'MAIN.PAS' {MainForm},\r\n"
                "  DataMod in 'data\\DATAMOD.pas' {InventoryData: TDataModule},\r\n"
                "  Reports in 'Reports\\Reports.pas';\r\n\r\n{$R *.res}\r\n\r\nbegin\r\nend.\r\n");
  const std::string backups = PathText(root / "Backups");
  if (os::PreferredSeparator() == '\\') {
    ASSERT_EQ(backups.substr(1, 2), ":\\") << backups;  // a drive letter
  }
  const TreeSnapshot before = testing_support::SnapshotTree(project);

  cli::ReplaceArgs args;
  args.project = PathText(project / "Inventory.dpr");
  args.backup_dir = backups;
  ASSERT_EQ(Replace(args), cli::kShiftwellOk) << err.str();
  EXPECT_THAT(out.str(), HasSubstr("Undo file: " + PathText(root / "Backups/RExpert.reu") + "\n"));
  TreeSnapshot replaced = testing_support::SnapshotTree(project);
  EXPECT_THAT(replaced.at("Main.pas"), HasSubstr("StockQuery: TTarnQuery;"));
  EXPECT_THAT(replaced.at("Data/DataMod.pas"), HasSubstr("StockDatabase: TTarnSession;"));
  EXPECT_THAT(replaced.at("Data/DataMod.dfm"), HasSubstr("object StockDatabase: TTarnSession\r\n"));
  for (const auto& [name, bytes] : replaced) EXPECT_TRUE(EveryLineEndsWithCrlf(bytes)) << name;
  replaced.erase("Wiz_Log.txt");
  EXPECT_EQ(Names(replaced), Names(before));  // the files keep the names the disk has

  ASSERT_EQ(Restore(PathText(root / "Backups/RExpert.reu")), cli::kShiftwellOk) << err.str();
  std::filesystem::remove(project / "Wiz_Log.txt");
  EXPECT_EQ(testing_support::SnapshotTree(project), before);
}

// The command line carries the Cyrillic folder; the project's text names it in cp1251,
// the disk in UTF-8 (UTF-16 on Windows).
TEST_F(WindowsProjectTest, Cp1251ProjectInAFolderWithACyrillicName) {
  const std::string reports_cp1251 = "\xCE\xF2\xF7\xE5\xF2\xFB";                  // "Отчеты"
  const std::filesystem::path project = root / "\u0421\u043A\u043B\u0430\u0434";  // "Склад"
  const std::filesystem::path reports = project / os::PathFromUtf8("\u041E\u0442\u0447\u0435\u0442\u044B");
  std::filesystem::create_directories(reports);
  WriteTextFile(project / "Sklad.dpr", "program Sklad;\r\n\r\nuses\r\n  Forms,\r\n  Sales in '" + reports_cp1251 +
                                           "\\Sales.pas' {SalesForm};\r\n\r\nbegin\r\nend.\r\n");
  WriteTextFile(reports / "Sales.pas",
                "unit Sales;\r\n\r\n// \xCE\xF2\xF7\xE5\xF2 \xEE \xEF\xF0\xEE\xE4\xE0\xE6\xE0\xF5\r\n"
                "interface\r\n\r\nuses\r\n  DBTables;\r\n\r\ntype\r\n  TSalesForm = class(TForm)\r\n"
                "    SalesQuery: TQuery;\r\n  end;\r\n\r\nconst\r\n  Title = '\xCF\xF0\xEE\xE4\xE0\xE6\xE8';\r\n\r\n"
                "implementation\r\n\r\n{$R *.dfm}\r\n\r\nend.\r\n");
  WriteTextFile(reports / "Sales.dfm",
                "object SalesForm: TSalesForm\r\n  Caption = #1055#1088#1086#1076#1072#1078#1080\r\n"
                "  object SalesQuery: TQuery\r\n    DatabaseName = 'SALES'\r\n  end\r\nend\r\n");
  const TreeSnapshot before = testing_support::SnapshotTree(project);

  const std::string dpr = PathText(project / "Sklad.dpr");
  const os::TProcessResult replace =
      testing_support::RunProgram({SHIFTWELL_BINARY, "replace", "--project", dpr, "--codepage", "1251"}, root.path());
  ASSERT_EQ(replace.exit_code, cli::kShiftwellOk) << replace.errors;
  EXPECT_EQ(replace.errors, "");
  const std::string sales = ReadTextFile(reports / "Sales.pas");
  EXPECT_THAT(sales, HasSubstr("    SalesQuery: TTarnQuery;\r\n"));
  EXPECT_THAT(sales, HasSubstr("\r\n// \xCE\xF2\xF7\xE5\xF2 \xEE \xEF\xF0\xEE\xE4\xE0\xE6\xE0\xF5\r\n"));
  EXPECT_THAT(sales, HasSubstr("  Title = '\xCF\xF0\xEE\xE4\xE0\xE6\xE8';\r\n"));
  EXPECT_THAT(ReadTextFile(reports / "Sales.dfm"), HasSubstr("  object SalesQuery: TTarnQuery\r\n"));
  EXPECT_TRUE(EveryLineEndsWithCrlf(sales));

  const os::TProcessResult restore =
      testing_support::RunProgram({SHIFTWELL_BINARY, "restore", PathText(project / "RBackup/RExpert.reu")});
  ASSERT_EQ(restore.exit_code, cli::kShiftwellOk) << restore.errors;
  std::filesystem::remove_all(project / "RBackup");
  std::filesystem::remove(project / "Wiz_Log.txt");
  EXPECT_EQ(testing_support::SnapshotTree(project), before);
}

}  // namespace
