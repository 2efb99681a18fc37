#include "shiftwell/replace_expert.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ide/ide_utils.h"
#include "platform/os/folder_lock.h"
#include "platform/rtl/failpoint.h"
#include "platform/rtl/prompter.h"
#include "platform/rtl/reg_ini_file.h"
#include "platform/tarnkit/tarnkit_menu.h"
#include "replacer_fixture.h"
#include "shiftwell/save_warning.h"

using shiftwell::TCompReplaceExpert;
using shiftwell::TRunOutcome;
using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::PathText;
using testing_support::ReadTextFile;

namespace {

// Answers every question as told and notes what it was shown.
class ScriptedPrompter final : public rtl::Prompter {
 public:
  void ShowError(const std::string& caption, const std::string& text) override {
    shown.push_back(caption + " error: " + text);
  }
  void ShowInformation(const std::string& caption, const std::string& text) override {
    shown.push_back(caption + " info: " + text);
  }
  bool AskYesNo(const std::string& caption, const std::string& text) override {
    shown.push_back(caption + " ask: " + text);
    return answer;
  }
  bool AskYesNoDontAsk(const std::string& caption, const std::string& question, const std::string& note,
                       bool& dont_ask) override {
    shown.push_back(caption + " warn: " + question + " / " + note);
    dont_ask = tick_dont_ask;
    return answer;
  }

  std::vector<std::string> shown;
  bool answer = true;
  bool tick_dont_ask = false;
};

class ExpertTest : public testing::Test, protected testing_support::ReplacerFixture {
 protected:
  ExpertTest() { options.Dest = 0; }

  void OpenProject() {
    ide.OpenProject(PathText(app / "Inventory.dpr"), true);
    options.UnitList = {"Main.pas", "DataMod.pas"};
  }

  // The settings as they are now on disk.
  rtl::TRegIniFile Settings() const { return rtl::TRegIniFile(temp / "settings.ini"); }

  ScriptedPrompter prompter;
  TCompReplaceExpert expert{&replacer, prompter, temp / "settings.ini"};
};

const char* const kReplaceWarning =
    "BDE Migration Wizard warn: Current project will be saved. Continue? / Project forms will be hidden.";
const char* const kRestoreWarning =
    "BDE Migration Wizard warn: Old files will be restored from backup. Continue? / Current project will be closed.";

}  // namespace

// A project run: the warning, the project saved, the open units' forms brought up, the
// run, the project's units reloaded, the message.
TEST_F(ExpertTest, ProjectReplaceSavesShowsFormsRunsAndReloads) {
  OpenProject();
  ide.OpenFile(PathText(app / "Main.pas"));
  ide.OpenFile(PathText(app / "Data/DataMod.pas"));
  ide.OpenFile(PathText(app / "Reports/Helpers.pas"));  // not the project's, and without a form
  EXPECT_EQ(expert.RunReplace(replacer), TRunOutcome::Succeeded);
  EXPECT_THAT(prompter.shown,
              ElementsAre(kReplaceWarning, "BDE Migration Wizard info: Replace procedure was performed sucessfully."));
  EXPECT_THAT(ide.ShownEditors(), ElementsAre(PathText(app / "Main.dfm"), PathText(app / "Data/DataMod.dfm")));
  EXPECT_THAT(ide.Messages(), testing::Contains("2 properties dropped; each is named in the log"));
  EXPECT_THAT(ide.ReloadedFiles(), ElementsAre(PathText(app / "Main.pas"), PathText(app / "Data/DataMod.pas")));
  EXPECT_THAT(ReadTextFile(app / "Main.pas"), HasSubstr("TTarnQuery"));
}

TEST_F(ExpertTest, DeclinedWarningAndUnsavedProjectChangeNothing) {
  OpenProject();
  const auto before = Files();
  prompter.answer = false;
  prompter.tick_dont_ask = true;
  EXPECT_EQ(expert.RunReplace(replacer), TRunOutcome::Declined);
  EXPECT_FALSE(Settings().ValueExists("BDE Migration Wizard", "ReplaceProjWarn"));  // No keeps nothing

  prompter.answer = true;
  prompter.tick_dont_ask = false;
  ide.SetSaveFails(true);
  EXPECT_EQ(expert.RunReplace(replacer), TRunOutcome::NotSaved);
  EXPECT_EQ(prompter.shown.back(), "BDE Migration Wizard info: Cannot start replace process.\nProject was not saved.");
  EXPECT_EQ(Files(), before);
}

// "Don't ask me this again" holds for its own situation only.
TEST_F(ExpertTest, WarningsRememberedPerSituation) {
  OpenProject();
  prompter.tick_dont_ask = true;
  ASSERT_EQ(expert.RunReplace(replacer), TRunOutcome::Succeeded);
  EXPECT_FALSE(Settings().ReadBool("BDE Migration Wizard", "ReplaceProjWarn", true));
  prompter.shown.clear();
  prompter.tick_dont_ask = false;
  EXPECT_EQ(expert.RunRestore(PathText(app / "RBackup/RExpert.reu")), TRunOutcome::Succeeded);
  EXPECT_THAT(prompter.shown,
              ElementsAre(kRestoreWarning, "BDE Migration Wizard info: Files were succefully restored."));
  EXPECT_TRUE(Settings().ReadBool("BDE Migration Wizard", "RestoreDirWarn", false));
  prompter.shown.clear();
  ASSERT_EQ(expert.RunReplace(replacer), TRunOutcome::Succeeded);
  EXPECT_THAT(prompter.shown, ElementsAre("BDE Migration Wizard info: Replace procedure was performed sucessfully."));
}

// In folder mode the open project is neither saved, warned about nor reloaded.
TEST_F(ExpertTest, FolderReplaceLeavesTheProjectAlone) {
  OpenProject();
  ide.OpenFile(PathText(app / "Main.pas"));
  FolderMode();
  EXPECT_EQ(expert.RunReplace(replacer), TRunOutcome::Succeeded);
  EXPECT_THAT(prompter.shown, ElementsAre("BDE Migration Wizard info: Replace procedure was performed sucessfully."));
  EXPECT_TRUE(ide.ShownEditors().empty());
  EXPECT_TRUE(ide.ReloadedFiles().empty());
}

TEST_F(ExpertTest, FailedReplaceAndRestoreSayIt) {
  FolderMode();
  const auto before = Files();
  rtl::ArmFailpoint("rename", 0);  // counts the renames of a whole run: the last puts a file in place
  ASSERT_TRUE(replacer.Run());
  const int renames = rtl::FailpointHits("rename");
  ASSERT_TRUE(replacer.Restore(PathText(app / "RBackup/RExpert.reu")));
  rtl::ArmFailpoint("rename", renames);
  EXPECT_EQ(expert.RunReplace(replacer), TRunOutcome::Failed);
  rtl::DisarmFailpoints();
  ASSERT_TRUE(replacer.Restore(PathText(app / "RBackup/RExpert.reu")));
  EXPECT_EQ(Files(), before);
  EXPECT_EQ(prompter.shown.back(), "BDE Migration Wizard error: Replace failed.");

  // A restore closes the project and opens it again, whatever its outcome.
  OpenProject();
  testing_support::WriteTextFile(temp / "empty.reu", "");
  EXPECT_EQ(expert.RunRestore(PathText(temp / "empty.reu")), TRunOutcome::Failed);
  EXPECT_EQ(prompter.shown.back(), "BDE Migration Wizard error: Failed to restore files.");
  EXPECT_EQ(ide::TIDEUtils::GetProjectFileName(), PathText(app / "Inventory.dpr"));
}

namespace {

// A wizard dialog that closes at once with the result it is given, and notes what the
// expert asked of it in a log shared with the test.
class ScriptedWizardForm final : public shiftwell::TWizardForm {
 public:
  struct Script {
    int result = kResultOk;
    int mode = 0;
    std::string undo_file;
    bool raise = false;
    std::vector<std::string> log;
    std::function<void(const PreviewFunction& preview)> on_show;  // what the user does in the dialog
  };
  explicit ScriptedWizardForm(Script& script) : script_(script) {}
  ~ScriptedWizardForm() override { script_.log.push_back("freed"); }

  void SetOptions(shiftwell::TReplaceOptions* /*options*/) override { script_.log.push_back("options"); }
  void SetTexts(const std::string& welcome, const std::string& /*explanation*/, const std::string& replace) override {
    script_.log.push_back(welcome + " / " + replace);
  }
  void LoadSettings(const rtl::TRegIniFile& /*settings*/, const std::string& section) override {
    script_.log.push_back("load " + section);
  }
  void SaveSettings(rtl::TRegIniFile& settings, const std::string& section) const override {
    settings.WriteString(section, "Dialog", "saved");
    script_.log.push_back("save " + section);
  }
  int ShowModal() override {
    if (script_.raise) throw std::runtime_error("the dialog failed");
    if (script_.on_show) script_.on_show(preview_);
    return script_.result;
  }
  void SetPreview(PreviewFunction preview) override { preview_ = std::move(preview); }
  int Mode() const override { return script_.mode; }
  std::string UndoFile() const override { return script_.undo_file; }

 private:
  Script& script_;
  PreviewFunction preview_;
};

}  // namespace

// The menu item's action: the dialog with its texts and settings, then the run it chose;
// the settings are stored only after Finish, and the dialog is freed however it ends.
TEST_F(ExpertTest, ExecuteWizardRunsWhatTheDialogChose) {
  ScriptedWizardForm::Script script;
  expert.WizardFormClass = [&] { return std::make_unique<ScriptedWizardForm>(script); };
  FolderMode();

  script.result = 2;  // Cancel
  expert.ExecuteWizard();
  EXPECT_THAT(script.log, ElementsAre("options", "Welcome to BDE Migration Wizard / &Replace BDE components",
                                      "load BDE Migration Wizard", "freed"));
  EXPECT_FALSE(Settings().ValueExists("BDE Migration Wizard", "Dialog"));
  EXPECT_TRUE(prompter.shown.empty());

  script = {};
  expert.ExecuteWizard();
  EXPECT_EQ(prompter.shown.back(), "BDE Migration Wizard info: Replace procedure was performed sucessfully.");
  EXPECT_EQ(script.log.back(), "freed");
  EXPECT_EQ(script.log[script.log.size() - 2], "save BDE Migration Wizard");
  EXPECT_EQ(Settings().ReadString("BDE Migration Wizard", "Dialog", ""), "saved");

  script = {};
  script.mode = shiftwell::TWizardForm::kModeRestore;
  script.undo_file = PathText(app / "RBackup/RExpert.reu");
  prompter.answer = true;
  expert.ExecuteWizard();
  EXPECT_EQ(prompter.shown.back(), "BDE Migration Wizard info: Files were succefully restored.");

  script = {};
  script.raise = true;
  EXPECT_THROW(expert.ExecuteWizard(), std::runtime_error);
  EXPECT_EQ(script.log.back(), "freed");
}

// The dialog's preview is a dry run with the options as the pages stand: it changes no
// file and leaves the shared options as they were.
TEST_F(ExpertTest, PreviewOfTheDialogChangesNothing) {
  ScriptedWizardForm::Script script;
  script.result = 0;  // the user cancels after looking
  std::string preview;
  script.on_show = [&](const shiftwell::TWizardForm::PreviewFunction& run) {
    shiftwell::TReplaceOptions chosen = options;
    chosen.Dest = 1, chosen.Directory = PathText(app.path()), chosen.IncludeSubDirs = true;
    preview = run(chosen);
  };
  expert.WizardFormClass = [&script] { return std::make_unique<ScriptedWizardForm>(script); };
  const auto before = testing_support::SnapshotTree(app.path());
  expert.ExecuteWizard();
  EXPECT_THAT(preview, HasSubstr("diff --git a/Main.pas b/Main.pas\n"));
  EXPECT_THAT(preview, HasSubstr("5 properties dropped\n"));
  EXPECT_EQ(testing_support::SnapshotTree(app.path()), before);
  EXPECT_EQ(replacer.Options, &options);
  EXPECT_EQ(options.Dest, 0);
}

// An exception of the run passes through the expert to the IDE, which shows it.
TEST_F(ExpertTest, ARunThatRaisesPassesItOn) {
  FolderMode();
  options.BackupDir = PathText(app / "Main.pas" / "cannot");  // below a file: cannot be made
  EXPECT_THROW(expert.RunReplace(replacer), std::exception);
  EXPECT_TRUE(prompter.shown.empty());
}

// The wizard's runs take the same folder locks as the command line's: while another run
// holds the project's folder or the backup folder, neither a replace nor a restore
// changes anything.
TEST_F(ExpertTest, RunsOfTheWizardAreKeptOutOfALockedProject) {
  OpenProject();
  ASSERT_EQ(expert.RunReplace(replacer), TRunOutcome::Succeeded);
  const auto converted = Files();
  const std::string undo = PathText(app / "RBackup/RExpert.reu");
  for (const std::string& folder : {PathText(app.path()), PathText(app / "RBackup")}) {
    const os::TFolderLock other_run(folder);
    EXPECT_THROW(expert.RunReplace(replacer), os::EFolderLocked) << folder;
    if (folder != PathText(app.path())) {
      EXPECT_THROW(expert.RunRestore(undo), os::EFolderLocked);
    }
    EXPECT_EQ(Files(), converted) << folder;
  }
  EXPECT_EQ(expert.RunRestore(undo), TRunOutcome::Succeeded);
}

TEST_F(ExpertTest, TheExpertsNamesAndMenuItem) {
  EXPECT_EQ(expert.GetIDString(), "Velmora.BDEMigrationWizard.Tarnkit");
  EXPECT_EQ(expert.GetName(), "BDE Migration Wizard");
  EXPECT_EQ(expert.GetState(), 0u);
  expert.InstallMenuItem(tarnkit::Menu());
  const ota::TMenuItem* item = ide.GetMainMenu().Find("RExpertItemBDETarnkit");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Caption, "&BDE Migration Wizard...");
  // Without a dialog the menu item says so rather than fail.
  item->OnClick();
  EXPECT_EQ(prompter.shown.back(), "BDE Migration Wizard info: The migration wizard dialog is not part of this build.");
}
