/*
 * Drives the shiftwell command-line entry points RunReplace, RunRestore and RunConvert end to end
 * on a fresh copy of the sample project, checking their return statuses, their printed text and
 * the files they leave behind. Tests fill the fixture's shared ReplaceArgs and call Replace or
 * Restore, which empty both output streams first, so each assertion sees only that call's text.
 * Temporary files go to a second folder through a scoped temp root. Tests that take a folder lock
 * themselves show how a run reports a project that is already busy.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "cli/shiftwell_commands.h"
#include "platform/os/folder_lock.h"
#include "platform/rtl/form_file.h"
#include "test_support.h"

using testing::HasSubstr;
using testing_support::PathText;
using testing_support::ReadTextFile;
using testing_support::TempDir;

namespace {

// Each test gets its own sample copy in app and a separate temp folder; members are built in
// declaration order, so temp exists before temp_root reads its path.
class ShiftwellCliTest : public testing::Test {
 protected:
  ShiftwellCliTest() {
    // The copy runs in the constructor body, after every member is built, so each test starts from
    // the unchanged sample tree and never sees another test's edits.
    testing_support::CopyTree(std::filesystem::path(VELMORA_SOURCE_DIR) / "samples/bde_project", app.path());
  }

  int Replace() {
    // Emptying both streams first means out and err hold only this run's text; without it, a
    // second Replace in one test would be checked against the earlier run's output too.
    out.str(""), err.str("");
    return cli::RunReplace(args, out, err);
  }
  // Takes the undo file's path as given and reads nothing from args.
  int Restore(const std::string& undo) {
    out.str(""), err.str("");
    return cli::RunRestore(undo, out, err);
  }

  TempDir app, temp;
  // Keeps temp as the temporary root for the whole test; it must be declared after temp, whose
  // path it takes when it is built.
  const testing_support::ScopedTempRoot temp_root{temp.path()};
  cli::ReplaceArgs args;
  std::ostringstream out, err;
};

}  // namespace

TEST_F(ShiftwellCliTest, FolderReplaceAndRestore) {
  const std::string original = ReadTextFile(app / "Main.pas");
  args.folder = PathText(app.path());
  args.subdirs = true;
  // Folder mode with subdirs reaches Data/DataMod.pas as well as the top-level units; err is
  // printed only when the run fails.
  ASSERT_EQ(Replace(), cli::kShiftwellOk) << err.str();
  // The log lands in the project folder and the undo file under RBackup; the count of dropped
  // properties closes the report.
  EXPECT_EQ(out.str(), "Replace procedure was performed sucessfully.\nLog: " + PathText(app / "Wiz_Log.txt") +
                           "\nUndo file: " + PathText(app / "RBackup/RExpert.reu") +
                           "\n5 properties dropped; each is named in the log\n");
  EXPECT_THAT(ReadTextFile(app / "Main.pas"), HasSubstr("TTarnQuery"));
  EXPECT_THAT(ReadTextFile(app / "Data/DataMod.pas"), HasSubstr("TTarnSession"));
  // Restoring from that undo file must give back Main.pas byte for byte.
  ASSERT_EQ(Restore(PathText(app / "RBackup/RExpert.reu")), cli::kShiftwellOk);
  EXPECT_EQ(out.str(), "Files were succefully restored.\n");
  EXPECT_EQ(ReadTextFile(app / "Main.pas"), original);
}

// A replace adds only the backups and the log to the user's tree; a restore and their
// removal give back the tree as it was, byte for byte.
TEST_F(ShiftwellCliTest, ReplaceAndRestoreLeaveNothingOfTheirOwn) {
  const testing_support::TreeSnapshot before = testing_support::SnapshotTree(app.path());
  args.project = PathText(app / "Inventory.dpr");
  ASSERT_EQ(Replace(), cli::kShiftwellOk) << err.str();
  // Only paths absent from the first snapshot are checked, so changed units pass while any other
  // new file fails with its relative path shown.
  for (const auto& [rel, bytes] : testing_support::SnapshotTree(app.path())) {
    if (!before.count(rel)) {
      EXPECT_TRUE(rel == "Wiz_Log.txt" || rel.rfind("RBackup/", 0) == 0) << rel;
    }
  }
  ASSERT_EQ(Restore(PathText(app / "RBackup/RExpert.reu")), cli::kShiftwellOk) << err.str();
  // Removing the backups and the log, whether or not restore left them, is what lets the tree
  // equal the first snapshot.
  std::filesystem::remove_all(app / "RBackup");
  std::filesystem::remove(app / "Wiz_Log.txt");
  EXPECT_EQ(testing_support::SnapshotTree(app.path()), before);
}

// A dry run changes nothing and prints a patch that git applies to a copy of the project,
// giving the text files of a real run; a binary form shows as its text in comment lines,
// outside the patch; the dropped properties follow.
TEST_F(ShiftwellCliTest, DryRunPrintsAPatchAndChangesNothing) {
  // A folder name with a blank checks that the patch's diff headers carry such paths unchanged.
  testing_support::CopyTree(app / "Data", app / "Data Copy");  // a blank in a path
  // Making Main.dfm binary makes the dry run show it in comment lines rather than as a patch hunk.
  testing_support::WriteTextFile(app / "Main.dfm", rtl::BinaryFormFile(ReadTextFile(app / "Main.dfm"), "TMAINFORM"));
  TempDir copy, real;
  // Both copies are taken after the binary form and the blank-named folder are in place, so copy
  // (which receives the patch) and real (which gets a real run) start out identical to app.
  testing_support::CopyTree(app.path(), copy.path());
  testing_support::CopyTree(app.path(), real.path());
  const testing_support::TreeSnapshot before = testing_support::SnapshotTree(app.path());
  args.folder = PathText(app.path());
  args.subdirs = true;
  args.dry_run = true;
  ASSERT_EQ(Replace(), cli::kShiftwellOk) << err.str();
  EXPECT_EQ(testing_support::SnapshotTree(app.path()), before);
  // The summary goes to err, not out, so it stays apart from the patch text.
  EXPECT_EQ(err.str(), "6 files would change; no file was changed (dry run)\n");
  const std::string patch = out.str();
  EXPECT_THAT(patch, HasSubstr("diff --git a/Data Copy/DataMod.dfm b/Data Copy/DataMod.dfm\n"));
  EXPECT_THAT(patch, HasSubstr("# Main.dfm is a binary form: its changes as the designer's text, not part of the "
                               "patch\n# --- a/Main.dfm\n# +++ b/Main.dfm\n# @@"));
  // Form text keeps its CRLF line ends inside the commented lines.
  EXPECT_THAT(patch, HasSubstr("\n# -  object StockQuery: TQuery\r\n# -    DatabaseName = 'STOCKDB'\r\n"
                               "# +  object StockQuery: TTarnQuery\r\n"));
  // Each dropped property is named after the patch, with the form's path, the component path and
  // the class change; the total ends the output.
  EXPECT_THAT(patch, testing::EndsWith("\nDropped property: " + PathText(app / "Main.dfm") +
                                       ": MainForm.StockQuery (TQuery -> TTarnQuery): DatabaseName = 'STOCKDB'\n"
                                       "9 properties dropped\n"));

  // Everything below needs git; without it the test ends as skipped, with the dry-run checks above
  // already made.
  if (!testing_support::GitAvailable()) GTEST_SKIP() << "git is not on the PATH: the patch is not applied";
  testing_support::WriteTextFile(copy / "change.patch", patch);
  ASSERT_TRUE(testing_support::GitApply(copy.path(), copy / "change.patch", copy.path()));
  // The patch file is removed so it does not show up in the compared tree.
  std::filesystem::remove(copy / "change.patch");
  args.folder = PathText(real.path());
  args.dry_run = false;
  // With no backups and no log, the real run's tree holds only converted files and can be compared
  // directly with the patched copy.
  args.no_backup = args.no_log = true;
  ASSERT_EQ(Replace(), cli::kShiftwellOk) << err.str();
  testing_support::TreeSnapshot applied = testing_support::SnapshotTree(copy.path());
  testing_support::TreeSnapshot converted = testing_support::SnapshotTree(real.path());
  // The patched copy's Main.dfm must still be the binary original, since its changes were only in
  // comment lines; it is then dropped from both trees before they are compared.
  EXPECT_EQ(applied.at("Main.dfm"), before.at("Main.dfm"));  // the binary form is not patched
  applied.erase("Main.dfm"), converted.erase("Main.dfm");
  EXPECT_EQ(applied, converted);
}

TEST_F(ShiftwellCliTest, ProjectReplaceOfChosenUnitsWithARelativeBackupFolder) {
  args.project = PathText(app / "Inventory.dpr");
  // The chosen unit is written in lower case and still selects Main.pas, while the unchosen
  // DataMod.pas keeps TDatabase.
  args.units = {"main.pas"};
  // The relative backup folder lands inside the project's folder, as the Saved/Main.~pas check
  // shows.
  args.backup_dir = "Saved";
  args.no_log = true;
  ASSERT_EQ(Replace(), cli::kShiftwellOk) << err.str();
  EXPECT_THAT(ReadTextFile(app / "Main.pas"), HasSubstr("TTarnQuery"));
  EXPECT_THAT(ReadTextFile(app / "Data/DataMod.pas"), HasSubstr("TDatabase"));  // not chosen
  EXPECT_TRUE(std::filesystem::exists(app / "Saved/Main.~pas"));
  EXPECT_FALSE(std::filesystem::exists(app / "Wiz_Log.txt"));
  // The query's database is on a form outside the run.
  EXPECT_THAT(out.str(), testing::EndsWith("\n1 property dropped; --dry-run on the unconverted project names each\n"));
}

TEST_F(ShiftwellCliTest, WholeProjectWithoutBackups) {
  args.project = PathText(app / "Inventory.dpr");
  args.no_backup = true;
  ASSERT_EQ(Replace(), cli::kShiftwellOk) << err.str();
  EXPECT_THAT(ReadTextFile(app / "Data/DataMod.pas"), HasSubstr("TTarnSession"));
  // With no_backup, no RBackup folder is made and the report names no undo file.
  EXPECT_FALSE(std::filesystem::exists(app / "RBackup"));
  EXPECT_THAT(out.str(), testing::Not(HasSubstr("Undo file")));
}

// A run holds the lock of its project's folder and of its backup folder: a second run on
// the same project is refused and changes nothing; another project runs alongside.
TEST_F(ShiftwellCliTest, SecondRunOnTheSameProjectIsRefused) {
  args.folder = PathText(app.path());
  ASSERT_EQ(Replace(), cli::kShiftwellOk) << err.str();
  const std::string converted = ReadTextFile(app / "Main.pas");
  const std::string undo = PathText(app / "RBackup/RExpert.reu");
  {
    // While this lock is held, a run sees the project folder as busy; it is released at the
    // closing brace.
    const os::TFolderLock running(PathText(app.path()));
    EXPECT_EQ(Replace(), cli::kShiftwellStopped);
    EXPECT_EQ(err.str(), "shiftwell: another run is working on '" + PathText(app.path()) +
                             "'\nNo file was changed. Try again when that run has finished.\n");

    // A second sample copy in its own folder has its own lock, so its run goes ahead while app
    // stays locked.
    TempDir other;
    testing_support::CopyTree(std::filesystem::path(VELMORA_SOURCE_DIR) / "samples/bde_project", other.path());
    // A separate ReplaceArgs and a direct call leave the fixture's args untouched.
    cli::ReplaceArgs elsewhere;
    elsewhere.folder = PathText(other.path());
    out.str(""), err.str("");
    EXPECT_EQ(cli::RunReplace(elsewhere, out, err), cli::kShiftwellOk) << err.str();
  }
  {
    // Locking only the backup folder blocks both a restore and a replace, since each run needs
    // that folder too.
    const os::TFolderLock running(PathText(app / "RBackup"));
    EXPECT_EQ(Restore(undo), cli::kShiftwellStopped);
    EXPECT_THAT(err.str(), HasSubstr("No file was restored. Try again when that run has finished.\n"));
    EXPECT_EQ(Replace(), cli::kShiftwellStopped);
    EXPECT_THAT(err.str(), HasSubstr("another run is working on '" + PathText(app / "RBackup") + "'"));
  }
  // The refused runs left the converted unit as it was, and once every lock is released the
  // restore succeeds.
  EXPECT_EQ(ReadTextFile(app / "Main.pas"), converted);
  EXPECT_EQ(Restore(undo), cli::kShiftwellOk) << err.str();
}

TEST_F(ShiftwellCliTest, FailuresAndTheirStatuses) {
  args.folder = PathText(app / "missing");
  // A missing folder is a bad argument, a status apart from a run that is stopped.
  EXPECT_EQ(Replace(), cli::kShiftwellBadArguments);
  EXPECT_THAT(err.str(), HasSubstr("folder '" + PathText(app / "missing") + "' does not exist"));

  // args is reset so that options from the previous case do not carry over.
  args = {};
  args.project = PathText(app / "Inventory.dpr");
  args.units = {"Gone.pas"};
  EXPECT_EQ(Replace(), cli::kShiftwellStopped);
  EXPECT_THAT(err.str(), HasSubstr("The project lists the unit 'Gone.pas', which does not exist"));
  EXPECT_THAT(err.str(), HasSubstr("No file was changed. --skip-missing-units logs such units and converts the rest."));
  // With skip_missing_units the missing unit is logged and Main.pas is converted; the log is
  // written because no_log stays off.
  args.units = {"Gone.pas", "Main.pas"};
  args.skip_missing_units = true;
  EXPECT_EQ(Replace(), cli::kShiftwellOk) << err.str();
  EXPECT_THAT(ReadTextFile(app / "Main.pas"), HasSubstr("TTarnQuery"));
  EXPECT_THAT(ReadTextFile(app / "Wiz_Log.txt"), HasSubstr("Skipped missing unit: Gone.pas"));

  // A broken form stops the run unless it may be skipped.
  testing_support::WriteTextFile(app / "Main.dfm", std::string("\xFF\x0A\x00", 3));
  // A folder run reads every form, so the broken Main.dfm written above stops it until
  // skip_unreadable_forms is set.
  args = {};
  args.folder = PathText(app.path());
  EXPECT_EQ(Replace(), cli::kShiftwellStopped);
  EXPECT_THAT(err.str(), HasSubstr("Cannot read form file '" + PathText(app / "Main.dfm") + "'"));
  args.skip_unreadable_forms = true;
  EXPECT_EQ(Replace(), cli::kShiftwellOk) << err.str();

  // An empty undo file is read and fails, while an undo file that does not exist stops the restore
  // with its name in the message: two different statuses.
  testing_support::WriteTextFile(temp / "empty.reu", "");
  EXPECT_EQ(Restore(PathText(temp / "empty.reu")), cli::kShiftwellFailed);
  EXPECT_EQ(err.str(), "shiftwell: Failed to restore files.\n");
  EXPECT_EQ(Restore(PathText(temp / "none.reu")), cli::kShiftwellStopped);
  EXPECT_THAT(err.str(), HasSubstr("none.reu"));
}

TEST_F(ShiftwellCliTest, ConvertTurnsFormsBetweenTextAndBinary) {
  const std::string form = PathText(app / "Main.dfm");
  const std::string text = ReadTextFile(form);
  // The fields are the input, the target format (empty here), the output path and the in-place
  // flag; this text form is written out as binary.
  cli::ConvertArgs convert{form, "", PathText(temp / "Main.bin.dfm"), false};
  ASSERT_EQ(cli::RunConvert(convert, out, err), cli::kShiftwellOk) << err.str();
  const std::string binary = ReadTextFile(temp / "Main.bin.dfm");
  // Only 12 bytes are compared from a 13-byte literal: the three leading bytes and the class name
  // TMAINFORM, leaving out the byte after it.
  EXPECT_EQ(binary.substr(0, 12), std::string("\xFF\x0A\x00TMAINFORM\x00", 13).substr(0, 12));

  convert = {PathText(temp / "Main.bin.dfm"), "", "", false};  // to text, on standard output
  out.str("");
  ASSERT_EQ(cli::RunConvert(convert, out, err), cli::kShiftwellOk);
  // Reading the binary form back prints exactly the original text.
  EXPECT_EQ(out.str(), text);

  convert = {PathText(temp / "Main.bin.dfm"), "binary", "", true};  // binary stays binary, in place
  ASSERT_EQ(cli::RunConvert(convert, out, err), cli::kShiftwellOk);
  EXPECT_EQ(ReadTextFile(temp / "Main.bin.dfm"), binary);
}

TEST_F(ShiftwellCliTest, ConvertRefusesBrokenFormsAndMissingTargets) {
  const std::string form = PathText(app / "Main.dfm");
  cli::ConvertArgs convert{form, "binary", "", false};
  // A binary target with neither an output path nor in-place writing has nowhere to go, and is
  // refused as a bad argument.
  EXPECT_EQ(cli::RunConvert(convert, out, err), cli::kShiftwellBadArguments);
  testing_support::WriteTextFile(temp / "bad.dfm", std::string("\xFF\x0A\x00X\x00\x30\x10\xFF\x00\x00\x00TPF0", 15));
  convert = {PathText(temp / "bad.dfm"), "", "", false};
  err.str("");
  EXPECT_EQ(cli::RunConvert(convert, out, err), cli::kShiftwellStopped);
  // The error names the broken file and the size its field claims.
  EXPECT_THAT(err.str(), HasSubstr(PathText(temp / "bad.dfm") + ": the size field says 255 bytes"));
}

// A binary form of a Cyrillic project goes to text and back with its ANSI strings as they
// were, read as Cyrillic with its code page and as Latin without it.
TEST_F(ShiftwellCliTest, ConvertKeepsAnsiStringsOfAnyCodePage) {
  const std::string text = "object F: TF\r\n  Caption = '\xCF\xF0\xE8\xE2\xE5\xF2'\r\nend\r\n";
  // The binary is built with code page 1251, and each case below must rebuild exactly these bytes.
  const std::string binary = rtl::BinaryFormFile(text, "TF", rtl::AnsiCodePage::Get(1251));
  testing_support::WriteTextFile(temp / "F.dfm", binary);
  // Each case pairs a code page with the caption as the text form is expected to show it under
  // that page.
  const std::pair<int, const char*> cases[] = {{1251, "#1055#1088#1080#1074#1077#1090"},
                                               {1252, "#207#240#232#226#229#242"}};
  for (const auto& [code_page, shown] : cases) {
    cli::ConvertArgs convert{PathText(temp / "F.dfm"), "", PathText(temp / "F.txt"), false, code_page};
    ASSERT_EQ(cli::RunConvert(convert, out, err), cli::kShiftwellOk) << err.str();
    EXPECT_EQ(ReadTextFile(temp / "F.txt"), std::string("object F: TF\r\n  Caption = ") + shown + "\r\nend\r\n");
    convert = {PathText(temp / "F.txt"), "", PathText(temp / "F2.dfm"), false, code_page};
    ASSERT_EQ(cli::RunConvert(convert, out, err), cli::kShiftwellOk) << err.str();
    // Converting the text back with the same code page must give the original binary, so the
    // strings survive either reading.
    EXPECT_EQ(ReadTextFile(temp / "F2.dfm"), binary) << code_page;
  }
}

TEST_F(ShiftwellCliTest, ConvertRefusesFormsNestedTooDeeply) {
  std::string text;
  for (int i = 0; i < 3000; ++i) text += "object A: TA\r\n";
  for (int i = 0; i < 3000; ++i) text += "end\r\n";
  testing_support::WriteTextFile(temp / "deep.dfm", text);
  cli::ConvertArgs convert{PathText(temp / "deep.dfm"), "", "", false};
  EXPECT_EQ(cli::RunConvert(convert, out, err), cli::kShiftwellStopped);
  EXPECT_THAT(err.str(),
              HasSubstr(PathText(temp / "deep.dfm") + ": line 1001: the form nests deeper than 1000 levels"));
}

TEST_F(ShiftwellCliTest, PairsFilesAddClassesOrStopAsBadArguments) {
  // Rx.pas uses TRxQuery, which the sample pairs file used at the end maps to TTarnQuery.
  testing_support::WriteTextFile(app / "Rx.pas", "unit Rx;\r\nvar Q: TRxQuery;\r\n");
  testing_support::WriteTextFile(temp / "bad.txt", "TRxQuery=TQuery\r\n");
  args.folder = PathText(app.path());
  args.pairs = PathText(temp / "bad.txt");
  // A pair whose target is not a Tarnkit class is refused before any file changes, with the file
  // and line number, and Rx.pas stays as written.
  EXPECT_EQ(Replace(), cli::kShiftwellBadArguments);
  EXPECT_THAT(err.str(), HasSubstr(PathText(temp / "bad.txt") + ":1: 'TQuery' is not one of the Tarnkit classes"));
  EXPECT_EQ(ReadTextFile(app / "Rx.pas"), "unit Rx;\r\nvar Q: TRxQuery;\r\n");
  testing_support::WriteTextFile(temp / "bad.txt", "; rules\r\nTQuery.DataSource=DataSource\r\n");
  EXPECT_EQ(Replace(), cli::kShiftwellBadArguments);
  EXPECT_EQ(err.str(), "shiftwell: " + PathText(temp / "bad.txt") +
                           ":2: TTarnQuery has no property DataSource to take TQuery.DataSource\n");

  args.pairs = std::string(VELMORA_SOURCE_DIR) + "/samples/rxlib_pairs.txt";
  ASSERT_EQ(Replace(), cli::kShiftwellOk) << err.str();
  EXPECT_EQ(ReadTextFile(app / "Rx.pas"), "unit Rx;\r\nvar Q: TTarnQuery;\r\n");
}
