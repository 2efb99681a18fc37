/*
 * Tests the import command, which turns folders of exported dictionary views into a dictionary
 * file that generate can read, and the export-script command. The main check is equivalence: units
 * generated from imported classic and 19c exports, with or without SQL*Plus feedback lines, must
 * match the unit generated from the matching classic dictionary. Other tests cover refusals: bad
 * input and existing outputs leave nothing new on disk.
 */
#include "cli/wrapsmith_import.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "cli/wrapsmith_commands.h"
#include "test_support.h"

using testing::HasSubstr;
using testing_support::FixturePath;
using testing_support::PathText;
using testing_support::ReadTextFile;
using testing_support::TempDir;

namespace {

class WrapsmithImportTest : public testing::Test {
 protected:
  // Imports a fixture folder into the output path. It clears both streams first, so out holds only
  // this run's summary line.
  int Import(const std::string& fixture, const std::string& output, bool force = false) {
    out.str("");
    err.str("");
    return cli::RunImport({PathText(FixturePath(fixture)), output, "", force}, out, err);
  }

  // The unit `generate` writes for a package of schema APP from a dictionary.
  std::string GenerateFrom(const std::string& dictionary, const std::string& folder,
                           const std::string& package = "ORDERS_PKG") {
    // Each call gets its own folder, so units generated from different dictionaries do not
    // overwrite one another before they are compared.
    std::filesystem::create_directory(dir / folder);
    cli::GenerateArgs args;
    args.connection = {dictionary, "app", "", false};
    args.selections = {package};
    args.unit = "OrdersWrap";
    args.dir = PathText(dir / folder);
    EXPECT_EQ(cli::RunGenerate(args, out, err), cli::kExitOk) << err.str();
    return ReadTextFile(dir / folder / "OrdersWrap.pas");
  }

  TempDir dir;
  std::ostringstream out;
  std::ostringstream err;
};

}  // namespace

// Both exports must yield byte-identical units. Only the classic import's summary is checked: one
// package and 55 argument rows.
TEST_F(WrapsmithImportTest, ClassicAnd19cExportsGenerateTheSameUnit) {
  const std::string classic = PathText(dir / "classic.db"), current = PathText(dir / "current.db");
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

namespace {

// Ends each file of a folder as SQL*Plus does with SET FEEDBACK ON: the row count after a
// blank line, or only "no rows selected" for a view without rows.
void AddFeedback(const std::filesystem::path& folder) {
  // Counts non-empty lines and takes the first as the header. A header with two data lines gives
  // rows 2 and appends a blank line, then "2 rows selected." and another blank line. An empty file
  // gives rows -1, so only "no rows selected" is appended.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string text = ReadTextFile(entry.path());
    std::istringstream in(text);
    int lines = 0;
    for (std::string line; std::getline(in, line);) lines += line.empty() ? 0 : 1;
    const int rows = lines - 1;
    text += rows < 0 ? "no rows selected\n"
                     : "\n" + std::to_string(rows) + (rows == 1 ? " row selected.\n\n" : " rows selected.\n\n");
    testing_support::WriteTextFile(entry.path(), text);
  }
}

}  // namespace

// The unit generated from the imported records export must equal the one generated from the
// classic dictionary, both with feedback off and with it on.
TEST_F(WrapsmithImportTest, SchemasWithoutObjectTypesGenerateTheUnitOfTheClassicDictionary) {
  // The schema has records and index-by tables but no object types: SQL*Plus spools
  // nothing for the schema type views, or only "no rows selected" with feedback on.
  const std::string classic = GenerateFrom(PathText(FixturePath("dictionary_cart_classic.sql")), "classic", "CART_PKG");
  for (const bool feedback : {false, true}) {
    SCOPED_TRACE(feedback ? "feedback on" : "feedback off");
    const std::string name = feedback ? "on" : "off";
    std::filesystem::copy(FixturePath("import_19c_records"), dir / name);
    if (feedback) AddFeedback(dir / name);
    const std::string output = PathText(dir / (name + ".db"));
    ASSERT_EQ(cli::RunImport({PathText(dir / name), output, "", false}, out, err), cli::kExitOk) << err.str();
    EXPECT_EQ(GenerateFrom(output, name + "-unit", "CART_PKG"), classic);
  }
  for (const char* text : {"TCartPkgItemRec = class", "procedure AddItem(", "function GetItem(",
                           "procedure RemoveItems(", "procedure Clear;"}) {
    EXPECT_THAT(classic, HasSubstr(text));
  }
}

// Removing all_types.csv makes the import fail with kExitBadArguments, and no database file is
// left. An existing output is refused and kept unless force is given.
TEST_F(WrapsmithImportTest, NothingIsWrittenOnBadInputOrOverAnExistingFile) {
  const std::string output = PathText(dir / "dict.db");
  std::filesystem::create_directory(dir / "bad");
  std::filesystem::copy(FixturePath("import_19c"), dir / "bad");
  std::filesystem::remove(dir / "bad" / "all_types.csv");
  out.str("");
  EXPECT_EQ(cli::RunImport({PathText(dir / "bad"), output, "", false}, out, err), cli::kExitBadArguments);
  EXPECT_EQ(err.str(), "wrapsmith: " + PathText(dir / "bad" / "all_types.csv") +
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
  // After the forced import, dict.db is the only entry in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// An empty path prints the script to out, and a path writes it to that file. A later call naming
// the same existing file is refused and leaves its content as it was.
TEST_F(WrapsmithImportTest, ExportScriptGoesToTheTerminalOrAFile) {
  ASSERT_EQ(cli::RunExportScript({false, "", false}, out, err), cli::kExitOk);
  EXPECT_THAT(out.str(), HasSubstr("SET MARKUP CSV ON"));
  EXPECT_THAT(out.str(), HasSubstr("SPOOL all_plsql_coll_types.csv\n"));
  const std::string file = PathText(dir / "export.sql");
  out.str("");
  ASSERT_EQ(cli::RunExportScript({true, file, false}, out, err), cli::kExitOk);
  EXPECT_EQ(out.str(), "Wrote " + file + "\n");
  EXPECT_THAT(ReadTextFile(file), HasSubstr("every package this user can reach"));
  EXPECT_EQ(cli::RunExportScript({false, file, false}, out, err), cli::kExitRefused);
  EXPECT_THAT(ReadTextFile(file), HasSubstr("every package this user can reach"));
}

// Both commands document the refused status and the output option. Running import with no
// arguments exits with 2.
TEST(WrapsmithImportCommand, HelpDocumentsTheCommands) {
  for (const std::string command : {"export-script", "import"}) {
    const os::TProcessResult help = testing_support::RunProgram({WRAPSMITH_BINARY, command, "--help"});
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_THAT(help.output, HasSubstr("4  refused:"));
    EXPECT_THAT(help.output, HasSubstr("-o,--output"));
  }
  EXPECT_EQ(testing_support::RunProgram({WRAPSMITH_BINARY, "import"}).exit_code, 2);
}
