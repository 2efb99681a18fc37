#include "cli/wrapsmith_import.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "cli/wrapsmith_commands.h"
#include "test_support.h"

using testing::HasSubstr;
using testing_support::FixturePath;
using testing_support::ReadTextFile;
using testing_support::TempDir;

namespace {

class WrapsmithImportTest : public testing::Test {
 protected:
  int Import(const std::string& fixture, const std::string& output, bool force = false) {
    out.str("");
    err.str("");
    return cli::RunImport({FixturePath(fixture).string(), output, "", force}, out, err);
  }

  // The unit `generate` writes for ORDERS_PKG from a dictionary.
  std::string GenerateFrom(const std::string& dictionary, const std::string& folder) {
    std::filesystem::create_directory(dir / folder);
    cli::GenerateArgs args;
    args.connection = {dictionary, "app", "", false};
    args.selections = {"ORDERS_PKG"};
    args.unit = "OrdersWrap";
    args.dir = (dir / folder).string();
    EXPECT_EQ(cli::RunGenerate(args, out, err), cli::kExitOk) << err.str();
    return ReadTextFile(dir / folder / "OrdersWrap.pas");
  }

  TempDir dir;
  std::ostringstream out;
  std::ostringstream err;
};

}  // namespace

TEST_F(WrapsmithImportTest, ClassicAnd19cExportsGenerateTheSameUnit) {
  const std::string classic = (dir / "classic.db").string(), current = (dir / "current.db").string();
  ASSERT_EQ(Import("import_classic", classic), cli::kExitOk) << err.str();
  EXPECT_EQ(out.str(), "Wrote " + classic + " (1 package, 55 argument rows)\n");
  ASSERT_EQ(Import("import_19c", current), cli::kExitOk) << err.str();
  const std::string unit = GenerateFrom(classic, "a");
  EXPECT_EQ(GenerateFrom(current, "b"), unit);
  // Nested records, index-by tables, the object, the cursor, overloads and the
  // subprogram without arguments all made it into the unit.
  for (const char* text : {"TOrdersPkgCustomerRec = class", "TOrdersPkgNameTab = array of string;",
                           "TOrdersPkgAmountTab = array of integer;", "function GetAddress(", "procedure OpenOrders(",
                           "function Find(", "procedure Refresh;"}) {
    EXPECT_THAT(unit, HasSubstr(text));
  }
}

TEST_F(WrapsmithImportTest, NothingIsWrittenOnBadInputOrOverAnExistingFile) {
  const std::string output = (dir / "dict.db").string();
  std::filesystem::create_directory(dir / "bad");
  std::filesystem::copy(FixturePath("import_19c"), dir / "bad");
  std::filesystem::remove(dir / "bad" / "all_types.csv");
  out.str("");
  EXPECT_EQ(cli::RunImport({(dir / "bad").string(), output, "", false}, out, err), cli::kExitBadArguments);
  EXPECT_EQ(err.str(), "wrapsmith: " + (dir / "bad" / "all_types.csv").string() +
                           ": missing; composite arguments without member rows (servers from 18c on) are rebuilt "
                           "from it\n");
  EXPECT_EQ(out.str(), "");
  std::filesystem::remove_all(dir / "bad");
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));

  testing_support::WriteTextFile(output, "mine");
  EXPECT_EQ(Import("import_classic", output), cli::kExitRefused);
  EXPECT_EQ(err.str(), "wrapsmith: " + output + " already exists; give --force to replace it\n");
  EXPECT_EQ(ReadTextFile(output), "mine");
  EXPECT_EQ(Import("import_classic", output, true), cli::kExitOk) << err.str();
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(WrapsmithImportTest, ExportScriptGoesToTheTerminalOrAFile) {
  ASSERT_EQ(cli::RunExportScript({false, "", false}, out, err), cli::kExitOk);
  EXPECT_THAT(out.str(), HasSubstr("SET MARKUP CSV ON"));
  EXPECT_THAT(out.str(), HasSubstr("SPOOL all_plsql_coll_types.csv\n"));
  const std::string file = (dir / "export.sql").string();
  out.str("");
  ASSERT_EQ(cli::RunExportScript({true, file, false}, out, err), cli::kExitOk);
  EXPECT_EQ(out.str(), "Wrote " + file + "\n");
  EXPECT_THAT(ReadTextFile(file), HasSubstr("every package this user can reach"));
  EXPECT_EQ(cli::RunExportScript({false, file, false}, out, err), cli::kExitRefused);
  EXPECT_THAT(ReadTextFile(file), HasSubstr("every package this user can reach"));
}

TEST(WrapsmithImportCommand, HelpDocumentsTheCommands) {
  for (const std::string command : {"export-script --help", "import --help"}) {
    const std::string line = std::string(WRAPSMITH_BINARY) + " " + command;
    std::FILE* pipe = ::popen(line.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string text;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
    EXPECT_EQ(::pclose(pipe), 0);
    EXPECT_THAT(text, HasSubstr("4  refused:"));
    EXPECT_THAT(text, HasSubstr("-o,--output"));
  }
  const std::string missing = std::string(WRAPSMITH_BINARY) + " import 2>/dev/null";
  EXPECT_EQ(WEXITSTATUS(std::system(missing.c_str())), 2);
}
