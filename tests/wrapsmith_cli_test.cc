/*
 * Runs the wrapsmith list and generate commands in process against dictionary scripts and checks
 * what they print, the status they return and the unit they write. Each test starts from the
 * fixture's defaults, changes only the arguments it is about and calls Generate. CaseNamesTest
 * swaps in a dictionary whose names differ only in case. ArgumentRow and NestedRecordRows build a
 * dictionary script for the nesting limit, and the help checks start the built binary.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "cli/wrapsmith_commands.h"
#include "test_support.h"

using testing::HasSubstr;
using testing::Not;
using testing_support::PathText;
using testing_support::ReadTextFile;

namespace {

// Most tests share these defaults: a fresh empty temporary folder as the target, the sample
// dictionary read as scott/tiger, and the unit name ScottWrap, so the written file is
// dir/ScottWrap.pas.
class WrapsmithCliTest : public testing::Test {
 protected:
  WrapsmithCliTest() {
    args.connection = {PathText(testing_support::SampleDictionary()), "scott", "tiger", false};
    args.unit = "ScottWrap";
    args.dir = PathText(dir.path());
  }

  // Both streams are emptied before each run, so a test that calls Generate several times checks
  // err against that run's messages only.
  int Generate() {
    out.str("");
    err.str("");
    return cli::RunGenerate(args, out, err);
  }

  testing_support::TempDir dir;
  cli::GenerateArgs args;
  std::ostringstream out;
  std::ostringstream err;
};

}  // namespace

TEST_F(WrapsmithCliTest, ListShowsPackagesAndMarksUnsupportedSubprograms) {
  ASSERT_EQ(cli::RunList(args.connection, out, err), cli::kExitOk) << err.str();
  // The listing is the package name, two spaces and its status, then each subprogram indented by
  // two. An invalid package lists no subprograms: BROKEN_PKG runs straight into DATE_TIME. Because
  // one substring spans several packages, it also pins their order.
  EXPECT_THAT(
      out.str(),
      HasSubstr("BROKEN_PKG  INVALID\nDATE_TIME  VALID\n  NOW  supported\nDEPT_PKG  VALID\n  ADD_DEPT  supported\n"));
  EXPECT_THAT(out.str(), HasSubstr("  GET_EMP:2  supported\n"));
  EXPECT_THAT(out.str(), HasSubstr("LINE_PKG  VALID\n  SAVE_FLAGS  unsupported\n  SAVE_LINES  unsupported\n"));
}

TEST_F(WrapsmithCliTest, ListWithAllPackagesQualifiesNames) {
  args.connection.all_packages = true;
  ASSERT_EQ(cli::RunList(args.connection, out, err), cli::kExitOk) << err.str();
  EXPECT_THAT(out.str(), HasSubstr("HR.PAYROLL_ADMINISTRATION_PKG  VALID\n  "));
  EXPECT_THAT(out.str(), HasSubstr("SCOTT.EMP_PKG  VALID\n"));
}

TEST_F(WrapsmithCliTest, GenerateWritesTheUnitForTheChosenPackages) {
  // A selection is a package name, optionally followed by a colon and a comma-separated list of
  // subprograms. The lower-case emp_pkg still finds EMP_PKG, and the unit's header names the
  // packages in upper case, in the order given.
  args.selections = {"emp_pkg:GET_EMP:2,refresh", "DEPT_PKG"};
  args.components = true;
  ASSERT_EQ(Generate(), cli::kExitOk) << err.str();
  const std::string file = PathText(dir / "ScottWrap.pas");
  EXPECT_EQ(out.str(), "Wrote " + file + "\n");
  const std::string text = ReadTextFile(file);
  EXPECT_THAT(text, HasSubstr("// EMP_PKG, DEPT_PKG.\r\n"));
  EXPECT_THAT(text, HasSubstr("  RegisterComponents('Oracle Access', [TDeptPkg]);\r\n"));
}

// A refusal leaves the existing file untouched; the same arguments with force set overwrite it.
TEST_F(WrapsmithCliTest, RefusesToReplaceAUnitWithoutForce) {
  args.selections = {"EMP_PKG"};
  testing_support::WriteTextFile(dir / "ScottWrap.pas", "mine");
  EXPECT_EQ(Generate(), cli::kExitRefused);
  EXPECT_THAT(err.str(), HasSubstr(PathText(dir / "ScottWrap.pas") + " already exists."));
  EXPECT_EQ(ReadTextFile(dir / "ScottWrap.pas"), "mine");
  args.force = true;
  EXPECT_EQ(Generate(), cli::kExitOk) << err.str();
  EXPECT_THAT(ReadTextFile(dir / "ScottWrap.pas"), HasSubstr("TEmpPkg"));
}

TEST_F(WrapsmithCliTest, BadArgumentsAreRefusedBeforeAnythingIsWritten) {
  struct Case {
    std::vector<std::string> selections;
    std::string unit;
    std::string subfolder;  // of the target folder, when not the folder itself
    bool all_packages;
    std::string message;
  };
  // Each case breaks one argument: a missing target folder, a unit name that is not an identifier
  // or is reserved, a package or subprogram that is unknown, invalid or unwrappable, or an
  // unqualified name given with all_packages set.
  const Case cases[] = {
      {{"EMP_PKG"},
       "ScottWrap",
       "missing",
       false,
       "Target directory '" + PathText(dir / "missing" / "") + "' does not exist."},
      {{"EMP_PKG"}, "2Wrap", "", false, "'2Wrap' is not a valid identifier."},
      {{"EMP_PKG"}, "Unit", "", false, "'Unit' is a reserved word."},
      {{"NO_SUCH_PKG"}, "ScottWrap", "", false, "package 'NO_SUCH_PKG' not found"},
      {{"BROKEN_PKG"}, "ScottWrap", "", false, "package BROKEN_PKG is INVALID and cannot be wrapped"},
      {{"EMP_PKG:GET_EMP"}, "ScottWrap", "", false, "package EMP_PKG has no subprogram 'GET_EMP'"},
      {{"ORDER_PKG:SAVE_LINES"}, "ScottWrap", "", false, "subprogram ORDER_PKG.SAVE_LINES is not supported"},
      {{"LINE_PKG"}, "ScottWrap", "", false, "package LINE_PKG has no subprogram that can be wrapped"},
      {{"EMP_PKG"}, "ScottWrap", "", true, "with --all-packages name it OWNER.PACKAGE"},
  };
  for (const Case& c : cases) {
    args.selections = c.selections;
    args.unit = c.unit;
    // An empty subfolder keeps dir itself. The missing-folder message shows the path with a
    // trailing separator, as dir / "missing" / "" produces.
    args.dir = PathText(dir / c.subfolder);
    args.connection.all_packages = c.all_packages;
    EXPECT_EQ(Generate(), cli::kExitBadArguments) << c.message;
    EXPECT_THAT(err.str(), HasSubstr(c.message));
  }
  // Every case was refused before anything was written, so the target folder is still empty.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// Quoted Oracle names keep their case, so a name in the wrong case can mean another package.
class CaseNamesTest : public WrapsmithCliTest {
 protected:
  // Points the connection at the case-names fixture as user tester with an empty password;
  // all_packages is set per case.
  void Use(bool all_packages) {
    args.connection = {PathText(testing_support::FixturePath("dictionary_case_names.sql")), "tester", "", all_packages};
  }
};

// An exact name wins even when another name differs from it only in case. A case-blind match is
// used only when exactly one name fits, as lone_pkg:ping selecting LONE_PKG shows, and the unit
// then uses the dictionary's spelling. The not_wrapped field holds the other spelling, which must
// not appear.
TEST_F(CaseNamesTest, NamesMatchExactlyBeforeIgnoringCase) {
  struct Case {
    bool all_packages;
    std::string selection;
    std::string wrapped;
    std::string not_wrapped;
  };
  const Case cases[] = {
      {false, "Hr_pkg", "PackageName := 'Hr_pkg';", "'HR_PKG'"},
      {false, "HR_PKG", "PackageName := 'HR_PKG';", "'Hr_pkg'"},
      {false, "HR_PKG:save_street", "ExecProc('save_street');", "'SAVE_STREET'"},
      {false, "lone_pkg:ping", "PackageName := 'LONE_PKG';", "'lone_pkg'"},  // only one fits
      {true, "TESTER.Hr_pkg", "PackageName := 'TESTER.Hr_pkg';", "'TESTER.HR_PKG'"},
  };
  // Each case writes ScottWrap.pas over the previous one.
  args.force = true;
  for (const Case& c : cases) {
    Use(c.all_packages);
    args.selections = {c.selection};
    ASSERT_EQ(Generate(), cli::kExitOk) << c.selection << ": " << err.str();
    const std::string text = ReadTextFile(dir / "ScottWrap.pas");
    EXPECT_THAT(text, HasSubstr(c.wrapped)) << c.selection;
    EXPECT_THAT(text, Not(HasSubstr(c.not_wrapped))) << c.selection;
  }
}

// Without an exact match, names that are equal apart from case are refused and all of them are
// listed. The check compares the whole of err, with its prefix and newline.
TEST_F(CaseNamesTest, NamesThatDifferOnlyInCaseAreAmbiguous) {
  const std::tuple<bool, std::string, std::string> cases[] = {
      {false, "hr_pkg", "package 'hr_pkg' is ambiguous: HR_PKG, Hr_pkg differ only in case; give the exact name"},
      {false, "HR_PKG:Save_Street",
       "subprogram 'Save_Street' of package HR_PKG is ambiguous: SAVE_STREET, save_street differ only in case; "
       "give the exact name"},
      {true, "tester.hr_pkg",
       "package 'tester.hr_pkg' is ambiguous: TESTER.HR_PKG, TESTER.Hr_pkg differ only in case; give the exact "
       "name"},
  };
  for (const auto& [all_packages, selection, message] : cases) {
    Use(all_packages);
    args.selections = {selection};
    EXPECT_EQ(Generate(), cli::kExitBadArguments) << selection;
    EXPECT_EQ(err.str(), "wrapsmith: " + message + "\n");
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// A wrong password and a dictionary file that does not exist both give kExitConnectFailed, and
// list returns the same status for the missing file.
TEST_F(WrapsmithCliTest, ConnectionFailuresHaveTheirOwnStatus) {
  args.selections = {"EMP_PKG"};
  args.connection.password = "wrong";
  EXPECT_EQ(Generate(), cli::kExitConnectFailed);
  EXPECT_THAT(err.str(), HasSubstr("ORA-01017"));
  args.connection.dictionary = PathText(dir / "nowhere.db");
  EXPECT_EQ(Generate(), cli::kExitConnectFailed);
  EXPECT_THAT(err.str(), HasSubstr("nowhere.db"));
  EXPECT_EQ(cli::RunList(args.connection, out, err), cli::kExitConnectFailed);
}

// With all_packages set, selections carry the owner, and the owner also enters the class name:
// HR.PAYROLL_ADMINISTRATION_PKG becomes THrPayrollAdministrationPkg.
TEST_F(WrapsmithCliTest, AllPackagesUsesOwnerQualifiedNames) {
  args.connection.all_packages = true;
  args.selections = {"HR.PAYROLL_ADMINISTRATION_PKG", "SCOTT.EMP_PKG:REFRESH"};
  ASSERT_EQ(Generate(), cli::kExitOk) << err.str();
  const std::string text = ReadTextFile(dir / "ScottWrap.pas");
  EXPECT_THAT(text, HasSubstr("  PackageName := 'HR.PAYROLL_ADMINISTRATION_PKG';"));
  EXPECT_THAT(text, HasSubstr("THrPayrollAdministrationPkg = class(TCustomTarnPackage)"));
}

// Starts the built binary: help exits with 0 and lists the statuses, and an unknown option exits
// with 2.
TEST(WrapsmithCommand, HelpDocumentsTheExitStatuses) {
  const os::TProcessResult help = testing_support::RunProgram({WRAPSMITH_BINARY, "generate", "--help"});
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_THAT(help.output, HasSubstr("--no-remove-underscores"));
  EXPECT_THAT(help.output, HasSubstr("4  refused: the unit exists and --force was not given"));
  EXPECT_EQ(testing_support::RunProgram({WRAPSMITH_BINARY, "generate", "--bogus"}).exit_code, 2);
}

// Each subprogram whose types cannot be read is left out with its own line on err, in no fixed
// order. The run still ends with kExitOk, and the rest, such as WholeRecord, is written.
TEST_F(WrapsmithCliTest, UnreadableSubprogramsAreReportedAndTheRunGoesOn) {
  args.connection = {PathText(testing_support::FixturePath("dictionary_reader_cases.sql")), "tester", "", false};
  args.selections = {"BAD_PKG"};
  ASSERT_EQ(Generate(), cli::kExitOk) << err.str();
  std::vector<std::string> lines;
  std::istringstream in(err.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  EXPECT_THAT(lines, testing::UnorderedElementsAre(
                         "wrapsmith: BAD_PKG.HALF_RECORD left out: Table type BAD_PKG.ITEM_TAB has 2 element rows "
                         "instead of one",
                         "wrapsmith: BAD_PKG.SELF_REC left out: Type BAD_PKG.NODE_REC contains itself",
                         "wrapsmith: BAD_PKG.TWO_ELEMENTS left out: Table type BAD_PKG.TWIN_TAB has 2 element rows "
                         "instead of one"));
  EXPECT_THAT(ReadTextFile(dir / "ScottWrap.pas"), HasSubstr("procedure WholeRecord("));
}

namespace {

// Builds one INSERT into all_arguments for TESTER.DEEP_PKG, with sequence level + 1, data level
// equal to level, position 1 and mode IN. The three type columns are NULL when type_subname is
// empty and otherwise name TESTER, DEEP_PKG and that subname.
std::string ArgumentRow(const std::string& sub, int level, const std::string& name, const std::string& data_type,
                        const std::string& type_subname) {
  const std::string type = type_subname.empty() ? "NULL, NULL, NULL" : "'TESTER', 'DEEP_PKG', '" + type_subname + "'";
  return "INSERT INTO all_arguments VALUES ('TESTER', 'DEEP_PKG', '" + sub + "', NULL, " + std::to_string(level + 1) +
         ", " + std::to_string(level) + ", 1, '" + name + "', '" + data_type + "', 'IN', NULL, NULL, NULL, 0, " + type +
         ");\n";
}

// The rows of a record argument whose type nests `depth` record types, PREFIX_1 holding
// PREFIX_2 and so on; the innermost holds a number.
std::string NestedRecordRows(const std::string& sub, int depth, const std::string& prefix) {
  std::string rows;
  // Level k has the type prefix followed by k + 1. Depth 2 with prefix X_ gives P_REC of X_1,
  // INNER of X_2, then ID NUMBER at level 2.
  for (int level = 0; level < depth; ++level) {
    rows +=
        ArgumentRow(sub, level, level == 0 ? "P_REC" : "INNER", "PL/SQL RECORD", prefix + std::to_string(level + 1));
  }
  return rows + ArgumentRow(sub, depth, "ID", "NUMBER", "");
}

}  // namespace

TEST_F(WrapsmithCliTest, TypesNestedTooDeeplyAreReportedAndTheRunGoesOn) {
  // The script creates only the two views this test fills, holding one valid package.
  std::string script =
      "CREATE TABLE all_objects (owner, object_name, object_type, status);\n"
      "CREATE TABLE all_arguments (owner, package_name, object_name, overload, sequence, data_level, position,\n"
      "  argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner,\n"
      "  type_name, type_subname);\n"
      "INSERT INTO all_objects VALUES ('TESTER', 'DEEP_PKG', 'PACKAGE', 'VALID');\n";
  // With 1000 nested record types, AT_LIMIT sits exactly at the limit and must be wrapped; DEEP,
  // with 5001 levels, is far past it.
  script += NestedRecordRows("AT_LIMIT", 1000, "LIMIT_");
  // A shallow record around the deepest type that AT_LIMIT left known.
  script += ArgumentRow("AROUND_LIMIT", 0, "P_REC", "PL/SQL RECORD", "OUTER_REC");
  script += ArgumentRow("AROUND_LIMIT", 1, "INNER", "PL/SQL RECORD", "LIMIT_1");
  script += NestedRecordRows("DEEP", 5001, "DEEP_");
  testing_support::WriteTextFile(dir / "deep.sql", script);
  args.connection = {PathText(dir / "deep.sql"), "tester", "", false};
  args.selections = {"DEEP_PKG:AT_LIMIT,AROUND_LIMIT,DEEP"};

  ASSERT_EQ(Generate(), cli::kExitOk) << err.str();
  // The exact err text shows that only AROUND_LIMIT, one record level deeper than LIMIT_1, and
  // DEEP are reported, in the order they were selected.
  EXPECT_EQ(err.str(),
            "wrapsmith: DEEP_PKG.AROUND_LIMIT left out: Type DEEP_PKG.OUTER_REC nests deeper than 1000 levels\n"
            "wrapsmith: DEEP_PKG.DEEP left out: Type DEEP_PKG.DEEP_1 nests deeper than 1000 levels\n");
  const std::string text = ReadTextFile(dir / "ScottWrap.pas");  // too long to print on a failure
  EXPECT_NE(text.find("procedure AtLimit(const PRec: TDeepPkgLimit1);"), std::string::npos);
  EXPECT_NE(text.find("  TDeepPkgLimit1000 = class(TCustomPlSqlRecord)"), std::string::npos);
  EXPECT_EQ(text.find("TDeepPkgDeep1"), std::string::npos);
  EXPECT_EQ(text.find("TDeepPkgOuterRec"), std::string::npos);
}

// Target 1 with components, resources and all versions writes bitmaps under Images, with the
// Delphi8 one in its own subfolder. The out stream lists each written file in exactly this order.
TEST_F(WrapsmithCliTest, DotNetBitmapsGoToTheImagesFolders) {
  args.selections = {"EMP_PKG:GET_NAME"};
  args.target = 1;
  args.components = args.resources = args.all_versions = true;
  ASSERT_EQ(Generate(), cli::kExitOk) << err.str();
  std::string listed;
  for (const char* file : {"ScottWrap.pas", "Images/ScottWrap.TEmpPkg16.bmp", "Images/ScottWrap.TEmpPkg.bmp",
                           "Images/ScottWrap.TEmpPkg32.bmp", "Images/Delphi8/ScottWrap.TEmpPkg.bmp"}) {
    EXPECT_TRUE(std::filesystem::exists(dir / file)) << file;
    listed += "Wrote " + PathText(dir / file) + "\n";
  }
  EXPECT_EQ(out.str(), listed);

  args.unit = "OtherWrap";  // the images folder exists now: replaced only with --force
  EXPECT_EQ(Generate(), cli::kExitRefused);
  EXPECT_THAT(err.str(), HasSubstr("Target folder already contains a folder named 'Images'."));

  // A relative images folder is taken under the target folder, as the path in the message shows.
  // Failing to create it gives kExitFailed, not a refusal.
  args.images_dir = PathText("missing/Images");
  EXPECT_EQ(Generate(), cli::kExitFailed);
  EXPECT_THAT(err.str(), HasSubstr("Failed to create directory '" + PathText(dir / "missing/Images") + "'."));
}

// When the resource compiler cannot be started, generation still returns kExitOk with a warning,
// and the unit keeps its {$R ScottWrap.res} directive.
TEST_F(WrapsmithCliTest, AMissingResourceCompilerIsAWarning) {
  args.selections = {"EMP_PKG:GET_NAME"};
  args.components = args.resources = true;
  ASSERT_EQ(Generate(), cli::kExitOk);  // the unit is written all the same
  EXPECT_THAT(err.str(), HasSubstr("wrapsmith: warning: the resource compiler could not be started"));
  EXPECT_THAT(ReadTextFile(dir / "ScottWrap.pas"), HasSubstr("{$R ScottWrap.res}"));
}
