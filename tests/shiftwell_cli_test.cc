#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "cli/shiftwell_commands.h"
#include "test_support.h"

using testing::HasSubstr;
using testing_support::ReadTextFile;
using testing_support::TempDir;

namespace {

class ShiftwellCliTest : public testing::Test {
 protected:
  ShiftwellCliTest() {
    std::filesystem::copy(std::filesystem::path(VELMORA_SOURCE_DIR) / "samples/bde_project", app.path(),
                          std::filesystem::copy_options::recursive);
    ::setenv("TEMP", temp.path().c_str(), 1);
  }
  ~ShiftwellCliTest() override { ::unsetenv("TEMP"); }

  int Replace() {
    out.str(""), err.str("");
    return cli::RunReplace(args, out, err);
  }
  int Restore(const std::string& undo) {
    out.str(""), err.str("");
    return cli::RunRestore(undo, out, err);
  }

  TempDir app, temp;
  cli::ReplaceArgs args;
  std::ostringstream out, err;
};

}  // namespace

TEST_F(ShiftwellCliTest, FolderReplaceAndRestore) {
  const std::string original = ReadTextFile(app / "Main.pas");
  args.folder = app.path().string();
  args.subdirs = true;
  ASSERT_EQ(Replace(), cli::kShiftwellOk) << err.str();
  EXPECT_EQ(out.str(), "Replace procedure was performed sucessfully.\nLog: " + (app / "Wiz_Log.txt").string() +
                           "\nUndo file: " + (app / "RBackup/RExpert.reu").string() + "\n");
  EXPECT_THAT(ReadTextFile(app / "Main.pas"), HasSubstr("TTarnQuery"));
  EXPECT_THAT(ReadTextFile(app / "Data/DataMod.pas"), HasSubstr("TTarnSession"));
  ASSERT_EQ(Restore((app / "RBackup/RExpert.reu").string()), cli::kShiftwellOk);
  EXPECT_EQ(out.str(), "Files were succefully restored.\n");
  EXPECT_EQ(ReadTextFile(app / "Main.pas"), original);
}

TEST_F(ShiftwellCliTest, ProjectReplaceOfChosenUnitsWithARelativeBackupFolder) {
  args.project = (app / "Inventory.dpr").string();
  args.units = {"main.pas"};
  args.backup_dir = "Saved";
  args.no_log = true;
  ASSERT_EQ(Replace(), cli::kShiftwellOk) << err.str();
  EXPECT_THAT(ReadTextFile(app / "Main.pas"), HasSubstr("TTarnQuery"));
  EXPECT_THAT(ReadTextFile(app / "Data/DataMod.pas"), HasSubstr("TDatabase"));  // not chosen
  EXPECT_TRUE(std::filesystem::exists(app / "Saved/Main.~pas"));
  EXPECT_FALSE(std::filesystem::exists(app / "Wiz_Log.txt"));
}

TEST_F(ShiftwellCliTest, WholeProjectWithoutBackups) {
  args.project = (app / "Inventory.dpr").string();
  args.no_backup = true;
  ASSERT_EQ(Replace(), cli::kShiftwellOk) << err.str();
  EXPECT_THAT(ReadTextFile(app / "Data/DataMod.pas"), HasSubstr("TTarnSession"));
  EXPECT_FALSE(std::filesystem::exists(app / "RBackup"));
  EXPECT_THAT(out.str(), testing::Not(HasSubstr("Undo file")));
}

TEST_F(ShiftwellCliTest, FailuresAndTheirStatuses) {
  args.folder = (app / "missing").string();
  EXPECT_EQ(Replace(), cli::kShiftwellBadArguments);
  EXPECT_THAT(err.str(), HasSubstr("folder '" + (app / "missing").string() + "' does not exist"));

  args = {};
  args.project = (app / "Inventory.dpr").string();
  args.units = {"Gone.pas"};
  EXPECT_EQ(Replace(), cli::kShiftwellStopped);
  EXPECT_THAT(err.str(), HasSubstr("Gone.pas"));
  EXPECT_THAT(err.str(), HasSubstr("No file was changed."));

  // A broken form stops the run unless it may be skipped.
  testing_support::WriteTextFile(app / "Main.dfm", std::string("\xFF\x0A\x00", 3));
  args = {};
  args.folder = app.path().string();
  EXPECT_EQ(Replace(), cli::kShiftwellStopped);
  EXPECT_THAT(err.str(), HasSubstr("Cannot read form file '" + (app / "Main.dfm").string() + "'"));
  args.skip_unreadable_forms = true;
  EXPECT_EQ(Replace(), cli::kShiftwellOk) << err.str();

  testing_support::WriteTextFile(temp / "empty.reu", "");
  EXPECT_EQ(Restore((temp / "empty.reu").string()), cli::kShiftwellFailed);
  EXPECT_EQ(err.str(), "shiftwell: Failed to restore files.\n");
  EXPECT_EQ(Restore((temp / "none.reu").string()), cli::kShiftwellStopped);
  EXPECT_THAT(err.str(), HasSubstr("none.reu"));
}

TEST_F(ShiftwellCliTest, ConvertTurnsFormsBetweenTextAndBinary) {
  const std::string form = (app / "Main.dfm").string();
  const std::string text = ReadTextFile(form);
  cli::ConvertArgs convert{form, "", (temp / "Main.bin.dfm").string(), false};
  ASSERT_EQ(cli::RunConvert(convert, out, err), cli::kShiftwellOk) << err.str();
  const std::string binary = ReadTextFile(temp / "Main.bin.dfm");
  EXPECT_EQ(binary.substr(0, 12), std::string("\xFF\x0A\x00TMAINFORM\x00", 13).substr(0, 12));

  convert = {(temp / "Main.bin.dfm").string(), "", "", false};  // to text, on standard output
  out.str("");
  ASSERT_EQ(cli::RunConvert(convert, out, err), cli::kShiftwellOk);
  EXPECT_EQ(out.str(), text);

  convert = {(temp / "Main.bin.dfm").string(), "binary", "", true};  // binary stays binary, in place
  ASSERT_EQ(cli::RunConvert(convert, out, err), cli::kShiftwellOk);
  EXPECT_EQ(ReadTextFile(temp / "Main.bin.dfm"), binary);
}

TEST_F(ShiftwellCliTest, ConvertRefusesBrokenFormsAndMissingTargets) {
  const std::string form = (app / "Main.dfm").string();
  cli::ConvertArgs convert{form, "binary", "", false};
  EXPECT_EQ(cli::RunConvert(convert, out, err), cli::kShiftwellBadArguments);
  testing_support::WriteTextFile(temp / "bad.dfm", std::string("\xFF\x0A\x00X\x00\x30\x10\xFF\x00\x00\x00TPF0", 15));
  convert = {(temp / "bad.dfm").string(), "", "", false};
  err.str("");
  EXPECT_EQ(cli::RunConvert(convert, out, err), cli::kShiftwellStopped);
  EXPECT_THAT(err.str(), HasSubstr((temp / "bad.dfm").string() + ": the size field says 255 bytes"));
}
