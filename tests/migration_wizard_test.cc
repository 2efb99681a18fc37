// The migration wizard's dialogs, driven on their real widgets offscreen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cstdlib>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>

#include "ide/ide_utils.h"
#include "platform/os/folder_lock.h"
#include "platform/os/shared_library.h"
#include "platform/rtl/prompter.h"
#include "platform/rtl/reg_ini_file.h"
#include "qt_environment.h"
#include "replacer_fixture.h"
#include "shiftwell/replace_expert.h"
#include "shiftwell/save_warning.h"
#include "shiftwell/ui/dialog_prompter.h"
#include "shiftwell/ui/save_warn.h"
#include "shiftwell/ui/tarn_wizard.h"

using shiftwell::TWizardPage;
using shiftwell::ui::TTarnWizardForm;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing_support::ReadTextFile;
using testing_support::WriteTextFile;

namespace {

[[maybe_unused]] testing::Environment* const kQt =
    testing::AddGlobalTestEnvironment(new testing_support::QtEnvironment);

// Notes every message with its caption and answers the pickers from a script.
class ScriptedPrompter : public rtl::Prompter {
 public:
  void ShowError(const std::string& caption, const std::string& text) override {
    shown.push_back(caption + " error: " + text);
  }
  void ShowInformation(const std::string& caption, const std::string& text) override {
    shown.push_back(caption + " info: " + text);
  }
  bool AskYesNo(const std::string& caption, const std::string& text) override {
    shown.push_back(caption + " ask: " + text);
    return false;
  }
  bool ChooseFolder(const std::string& caption, std::string& folder) override {
    shown.push_back(caption);
    if (chosen.empty()) return false;
    folder = chosen;
    return true;
  }
  bool ChooseFile(const std::string& caption, const std::string& start_folder, const std::string& filter,
                  std::string& file) override {
    shown.push_back(caption + " in " + start_folder + " of " + filter);
    if (chosen.empty()) return false;
    file = chosen;
    return true;
  }
  std::vector<std::string> shown;
  std::string chosen;  // the pickers' answer; empty for Cancel
};

// Answers the modal dialogs that show, one step per dialog in order; a dialog beyond
// the script is cancelled and noted, so that a test never hangs.
class ModalScript {
 public:
  ModalScript() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    timer_.start();
  }
  void Then(std::function<void(QWidget&)> step) { steps_.push_back(std::move(step)); }
  bool Done() const { return steps_.empty(); }
  std::vector<std::string> unexpected;

 private:
  void Tick() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    if (steps_.empty()) {
      unexpected.push_back(modal->windowTitle().toStdString());
      modal->close();
      return;
    }
    const auto step = std::move(steps_.front());
    steps_.pop_front();
    step(*modal);
  }
  QTimer timer_;
  std::deque<std::function<void(QWidget&)>> steps_;
};

template <typename T>
T& Find(QWidget& window, const char* name) {
  T* widget = window.findChild<T*>(name);
  if (!widget) throw std::runtime_error(std::string("no control ") + name);
  return *widget;
}

const std::string kSection = "BDE Migration Wizard";

class WizardTest : public testing::Test, protected testing_support::ReplacerFixture {
 protected:
  WizardTest() {
    options.Dest = 0;
    options.BackupDir.clear();
  }

  void Show() {
    form.SetOptions(&options);
    form.show();
  }
  template <typename T = QAbstractButton>
  T& Get(const char* name) {
    return Find<T>(form, name);
  }
  void Click(const char* name) { Get(name).click(); }
  void ClickNext(int times = 1) {
    for (int i = 0; i < times; ++i) Click("btNext");
  }
  bool Enabled(const char* name) { return Get<QWidget>(name).isEnabled(); }
  std::string Caption() const { return form.windowTitle().toStdString(); }
  std::string Text(const char* name) {
    QWidget& w = Get<QWidget>(name);
    if (auto* combo = qobject_cast<QComboBox*>(&w)) return combo->currentText().toStdString();
    if (auto* edit = qobject_cast<QLineEdit*>(&w)) return edit->text().toStdString();
    return qobject_cast<QLabel*>(&w)->text().toStdString();
  }
  void SetText(const char* name, const std::string& text) {
    QWidget& w = Get<QWidget>(name);
    if (auto* combo = qobject_cast<QComboBox*>(&w)) {
      combo->lineEdit()->setText(QString::fromStdString(text));
    } else {
      qobject_cast<QLineEdit*>(&w)->setText(QString::fromStdString(text));
    }
  }
  // As the user types it: the edit's own signal of a user's edit goes out too.
  void Type(const char* name, const std::string& text) {
    QLineEdit* edit = Get<QComboBox>(name).lineEdit();
    edit->setText(QString::fromStdString(text));
    emit edit->textEdited(edit->text());
  }
  std::vector<std::string> Units() {
    std::vector<std::string> units;
    auto& list = Get<QListWidget>("lbModules");
    for (int i = 0; i < list.count(); ++i) {
      units.push_back((list.item(i)->checkState() == Qt::Checked ? "[x] " : "[ ] ") +
                      list.item(i)->text().toStdString());
    }
    return units;
  }
  std::vector<std::string> History(const char* name) {
    std::vector<std::string> items;
    auto& combo = Get<QComboBox>(name);
    for (int i = 0; i < combo.count(); ++i) items.push_back(combo.itemText(i).toStdString());
    return items;
  }
  bool Focused(const char* name) {
    QWidget* focus = form.focusWidget();
    QWidget& w = Get<QWidget>(name);
    return focus && (focus == &w || focus->parentWidget() == &w);
  }
  std::string Project() const { return (app / "Inventory.dpr").string(); }

  ScriptedPrompter prompter;
  TTarnWizardForm form{prompter};
};

}  // namespace

// Without an open project only a folder can be scanned, whatever the options say.
TEST_F(WizardTest, WithoutAProjectOnlyTheFolderCanBeChosen) {
  Show();
  EXPECT_FALSE(Enabled("rbDestProject"));
  EXPECT_TRUE(Get("rbDestFolder").isChecked());
  EXPECT_EQ(Caption(), "BDE Migration Wizard - Step 1 of 5");
  ClickNext();
  EXPECT_EQ(form.Page(), TWizardPage::Step2Replace);
  ClickNext();
  EXPECT_EQ(form.Page(), TWizardPage::Step3Dir);
  EXPECT_FALSE(Enabled("btNext"));  // the folder is empty
}

TEST_F(WizardTest, WithAProjectTheOptionsChooseTheDestination) {
  ide.OpenProject(Project(), true);
  options.Dest = 1;
  options.Directory = "/some/folder";
  options.IncludeSubDirs = true;
  options.MakeBackup = false;
  options.ViewLog = true;
  options.CodePage = 1251;
  options.PairsFile = "/some/pairs.txt";
  options.SkipMissingUnits = true;
  Show();
  EXPECT_TRUE(Enabled("rbDestProject"));
  EXPECT_TRUE(Get("rbDestFolder").isChecked());
  EXPECT_EQ(Text("cbDirectory"), "/some/folder");
  EXPECT_TRUE(Get("chSubDirs").isChecked());
  EXPECT_FALSE(Get("chMakeBackup").isChecked());
  EXPECT_TRUE(Get("chViewLog").isChecked());
  EXPECT_EQ(Text("edPairsFile"), "/some/pairs.txt");
  EXPECT_EQ(Get<QComboBox>("cbCodePage").currentText().toStdString(), "1251");
  EXPECT_FALSE(Get("chSkipUnreadableForms").isChecked());
  EXPECT_TRUE(Get("chSkipMissingUnits").isChecked());
}

// The caption counts the steps of the chosen mode, and changes as soon as the mode does.
TEST_F(WizardTest, StepCaptionsFollowTheMode) {
  ide.OpenProject(Project(), true);
  Show();
  Click("rbModeRestore");
  EXPECT_EQ(Caption(), "BDE Migration Wizard - Step 1 of 3");
  Click("rbModeReplace");
  EXPECT_EQ(Caption(), "BDE Migration Wizard - Step 1 of 5");

  std::vector<std::string> replace;
  for (int i = 0; i < 4; ++i) {
    ClickNext();
    replace.push_back(Caption());
  }
  EXPECT_THAT(replace, ElementsAre("BDE Migration Wizard - Step 2 of 5", "BDE Migration Wizard - Step 3 of 5",
                                   "BDE Migration Wizard - Step 4 of 5", "BDE Migration Wizard - Step 5 of 5"));
  EXPECT_EQ(form.Page(), TWizardPage::FinalStep);

  Click("btPrev");
  Click("btPrev");
  Click("btPrev");
  Click("btPrev");
  EXPECT_EQ(form.Page(), TWizardPage::Step1);
  Click("rbModeRestore");
  ClickNext();
  EXPECT_EQ(Caption(), "BDE Migration Wizard - Step 2 of 3");
  WriteTextFile(temp / "RExpert.reu", "");
  SetText("edUndoFile", (temp / "RExpert.reu").string());
  ClickNext();
  EXPECT_EQ(Caption(), "BDE Migration Wizard - Step 3 of 3");
  EXPECT_EQ(Text("lSummary"),
            "Mode: Restore original files from backup\n\nUndo file: \"" + (temp / "RExpert.reu").string() + "\"\n\n");
  Click("btPrev");
  EXPECT_EQ(form.Page(), TWizardPage::Step2Restore);
}

TEST_F(WizardTest, ButtonsAndOptionsAreEnabledAsTheEntriesAllow) {
  ide.OpenProject(Project(), true);
  Show();
  EXPECT_FALSE(Enabled("btPrev"));
  EXPECT_TRUE(Enabled("btNext"));
  EXPECT_FALSE(Enabled("btFinish"));
  Click("rbModeRestore");
  ClickNext();
  EXPECT_FALSE(Enabled("btNext"));  // no undo file named
  SetText("edUndoFile", "x");
  EXPECT_TRUE(Enabled("btNext"));

  Click("btPrev");
  Click("rbModeReplace");
  ClickNext(3);
  ASSERT_EQ(form.Page(), TWizardPage::Step4);
  for (const char* name : {"lBackupFolder", "cbBackupDir", "btBrowseBackFolder", "chViewLog", "lblLogNote"}) {
    EXPECT_TRUE(Enabled(name)) << name;
  }
  Click("chMakeBackup");
  Click("chWriteLog");
  for (const char* name : {"lBackupFolder", "cbBackupDir", "btBrowseBackFolder", "chViewLog", "lblLogNote"}) {
    EXPECT_FALSE(Enabled(name)) << name;
  }
  ClickNext();
  EXPECT_FALSE(Enabled("btNext"));
  EXPECT_TRUE(Enabled("btFinish"));
}

// Each check on Next names what is wrong, puts the focus where it is, and stays.
TEST_F(WizardTest, NextStaysOnAPageThatDoesNotCheckOut) {
  Show();
  Click("rbModeRestore");
  ClickNext();
  SetText("edUndoFile", (app / "RBackup/RExpert.reu").string());
  ClickNext();
  EXPECT_EQ(form.Page(), TWizardPage::Step2Restore);
  EXPECT_TRUE(Focused("edUndoFile"));
  SetText("edUndoFile", app.path().string());  // a folder is no undo file
  ClickNext();
  EXPECT_EQ(form.Page(), TWizardPage::Step2Restore);

  Click("btPrev");
  Click("rbModeReplace");
  ClickNext(2);
  SetText("cbDirectory", (app / "missing").string());
  ClickNext();
  EXPECT_EQ(form.Page(), TWizardPage::Step3Dir);
  EXPECT_TRUE(Focused("cbDirectory"));
  EXPECT_THAT(
      prompter.shown,
      ElementsAre(
          "BDE Migration Wizard info: Undo file \"" + (app / "RBackup/RExpert.reu").string() + "\" does not exist.",
          "BDE Migration Wizard info: Undo file \"" + app.path().string() + "\" does not exist.",
          "BDE Migration Wizard info: Target directory \"" + (app / "missing").string() + "\" does not exist."));
  SetText("cbDirectory", app.path().string());
  ClickNext();
  EXPECT_EQ(form.Page(), TWizardPage::Step4);
  EXPECT_EQ(Text("cbBackupDir"), (app / "RBackup").string());
  SetText("edPairsFile", (app / "pairs.txt").string());
  ClickNext();
  EXPECT_EQ(form.Page(), TWizardPage::Step4);
  EXPECT_TRUE(Focused("edPairsFile"));
  EXPECT_EQ(prompter.shown.back(),
            "BDE Migration Wizard info: Class pairs file \"" + (app / "pairs.txt").string() + "\" does not exist.");
  WriteTextFile(app / "pairs.txt", "TwwDataSource=TTarnQuery\r\n");
  ClickNext();
  EXPECT_EQ(form.Page(), TWizardPage::FinalStep);
}

// The unit list holds the project's Pascal units by name, every one ticked; a trip back
// keeps the ticks and the backup folder, and nothing ticked cannot go on.
TEST_F(WizardTest, UnitListOfTheProject) {
  WriteTextFile(app / "Upper.PAS", "unit Upper; interface implementation end.");
  WriteTextFile(app / "Other.dpr",
                "program Other;\r\nuses\r\n  Main in 'Main.pas',\r\n  Upper in 'Upper.PAS',\r\n  Data in "
                "'Data\\DataMod.pas';\r\nbegin\r\nend.\r\n");
  ide.OpenProject((app / "Other.dpr").string(), true);
  Show();
  ClickNext(2);
  EXPECT_THAT(Units(), ElementsAre("[x] Main.pas", "[x] Upper.PAS", "[x] DataMod.pas"));
  Click("btDeselect");
  ClickNext();
  EXPECT_EQ(form.Page(), TWizardPage::Step3Proj);
  EXPECT_TRUE(Focused("lbModules"));
  EXPECT_THAT(prompter.shown, ElementsAre("Information info: At least one unit should be selected."));
  Click("btSelect");
  Get<QListWidget>("lbModules").item(1)->setCheckState(Qt::Unchecked);
  ClickNext();
  EXPECT_EQ(Text("cbBackupDir"), (app / "RBackup").string());

  Click("btPrev");
  Click("btPrev");
  ClickNext(2);
  EXPECT_THAT(Units(), ElementsAre("[x] Main.pas", "[ ] Upper.PAS", "[x] DataMod.pas"));
  EXPECT_EQ(Text("cbBackupDir"), (app / "RBackup").string());
  Type("cbBackupDir", "Mine");
  Click("btPrev");
  Click("btPrev");
  Click("rbDestFolder");
  ClickNext();
  SetText("cbDirectory", (app / "Data").string());
  ClickNext();
  EXPECT_EQ(Text("cbBackupDir"), "Mine");  // the user's entry stays
}

TEST_F(WizardTest, AProjectWithoutPascalUnitsHasAnEmptyList) {
  WriteTextFile(app / "Bare.dpr", "program Bare;\r\nuses\r\n  Forms;\r\nbegin\r\nend.\r\n");
  ide.OpenProject((app / "Bare.dpr").string(), true);
  Show();
  ClickNext(2);
  EXPECT_TRUE(Units().empty());
  ClickNext();
  EXPECT_EQ(form.Page(), TWizardPage::Step3Proj);
  EXPECT_THAT(prompter.shown, ElementsAre("Information info: At least one unit should be selected."));
}

// A relative backup folder lies below the scanned folder; an absolute one is used as
// typed; an empty one is that folder itself.
TEST_F(WizardTest, EffectiveBackupFolder) {
  struct Case {
    const char* typed;
    std::string expected;
  };
  const std::string base = (app / "Data").string();
  for (const Case& c : {Case{"Backup", base + "/Backup"}, Case{"/var/backups/app", "/var/backups/app"},
                        Case{"", base + "/"}, Case{"old/one", base + "/old/one"}}) {
    SCOPED_TRACE(c.typed);
    options.Dest = 1;
    options.Directory = base;
    TTarnWizardForm dialog(prompter);
    dialog.SetOptions(&options);
    dialog.show();
    dialog.Next();
    dialog.Next();
    dialog.Next();
    Find<QComboBox>(dialog, "cbBackupDir").lineEdit()->setText(c.typed);
    dialog.Next();
    EXPECT_THAT(Find<QLabel>(dialog, "lSummary").text().toStdString(),
                HasSubstr("Backup dir: \"" + c.expected + "\"\n\n"));
    dialog.Finish();
    EXPECT_EQ(options.BackupDir, c.expected);
  }
}

// The summary names only the ticked units; without the log neither log line shows.
TEST_F(WizardTest, ReplaceSummaries) {
  ide.OpenProject(Project(), true);
  Show();
  ClickNext(2);
  Get<QListWidget>("lbModules").item(2)->setCheckState(Qt::Unchecked);
  ClickNext();
  Click("chViewLog");
  ClickNext();
  const std::string backup = (app / "RBackup").string();
  EXPECT_EQ(Text("lSummary"),
            "Mode: Replace BDE components\n\nScan destination: Current open project\n\nBackup dir: \"" + backup +
                "\"\n\nWrite log file\n\nView log afer replace\n\nUnits list:\nMain.pas\nDataMod.pas\n");
  Click("btPrev");
  Click("chWriteLog");
  Click("chMakeBackup");
  Get<QComboBox>("cbCodePage").setCurrentText("1250");
  WriteTextFile(temp / "p.txt", "");
  SetText("edPairsFile", (temp / "p.txt").string());
  Click("chSkipUnreadableForms");
  ClickNext();
  EXPECT_EQ(Text("lSummary"),
            "Mode: Replace BDE components\n\nScan destination: Current open project\n\nClass pairs file: \"" +
                (temp / "p.txt").string() +
                "\"\n\nCode page: 1250\n\nSkip unreadable forms\n\nUnits list:\nMain.pas\nDataMod.pas\n");

  // Finish keeps only the ticked units' names and writes every choice into the options.
  Click("btFinish");
  EXPECT_EQ(options.Dest, 0);
  EXPECT_THAT(options.UnitList, ElementsAre("Main.pas", "DataMod.pas"));
  EXPECT_FALSE(options.MakeBackup);
  EXPECT_FALSE(options.WriteLog);
  EXPECT_EQ(options.CodePage, 1250);
  EXPECT_EQ(options.PairsFile, (temp / "p.txt").string());
  EXPECT_TRUE(options.SkipUnreadableForms);
  EXPECT_EQ(options.BackupDir, backup);
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_TRUE(Units().empty());  // closing empties the list
}

namespace {

// The preview viewer as the user saw it before closing it.
struct ViewerSeen {
  std::string caption, text;
  bool read_only = false, wraps = true, fixed_pitch = false;
};

std::function<void(QWidget&)> CloseViewer(ViewerSeen* seen) {
  return [seen](QWidget& viewer) {
    auto& edit = Find<QPlainTextEdit>(viewer, "edPreview");
    seen->caption = viewer.windowTitle().toStdString();
    seen->text = edit.toPlainText().toStdString();
    seen->read_only = edit.isReadOnly();
    seen->wraps = edit.lineWrapMode() != QPlainTextEdit::NoWrap;
    seen->fixed_pitch = QFontInfo(edit.font()).fixedPitch();
    Find<QDialogButtonBox>(viewer, "buttons").button(QDialogButtonBox::Close)->click();
  };
}

// The summary page's "Preview..." with a preview that notes what it was given.
class WizardPreviewTest : public WizardTest {
 protected:
  // Each preview notes its options and the cursor it ran under, and answers `text`.
  void FakePreview(const std::string& text) {
    form.SetPreview([this, text](const shiftwell::TReplaceOptions& chosen) {
      passed.push_back(chosen);
      const QCursor* shown = QApplication::overrideCursor();
      cursor = shown ? shown->shape() : Qt::ArrowCursor;
      return text;
    });
  }
  // A replace of the copied sample's folder, up to its summary.
  void ToFolderSummary() {
    Show();
    ClickNext(2);
    SetText("cbDirectory", app.path().string());
    ClickNext(2);
    ASSERT_EQ(form.Page(), TWizardPage::FinalStep);
  }

  ModalScript script;
  ViewerSeen seen;
  std::vector<shiftwell::TReplaceOptions> passed;
  std::optional<Qt::CursorShape> cursor;
};

}  // namespace

// The preview runs under the wait cursor with the options as the pages stand; its viewer
// shows the text without CRs, read-only, unwrapped, in a fixed-pitch font. Nothing of
// Finish happens: the shared options and the histories stay as they were.
TEST_F(WizardPreviewTest, FolderReplace) {
  FakePreview("diff --git a/Main.pas b/Main.pas\r\n-  Q: TQuery;\r\n+  Q: TTarnQuery;\r\n");
  ToFolderSummary();
  script.Then(CloseViewer(&seen));
  Click("btPreview");
  EXPECT_TRUE(script.Done());
  EXPECT_TRUE(script.unexpected.empty());
  EXPECT_EQ(seen.caption, "BDE Migration Wizard - Preview");
  EXPECT_EQ(seen.text, "diff --git a/Main.pas b/Main.pas\n-  Q: TQuery;\n+  Q: TTarnQuery;\n");
  EXPECT_TRUE(seen.read_only);
  EXPECT_FALSE(seen.wraps);
  EXPECT_TRUE(seen.fixed_pitch);
  ASSERT_EQ(passed.size(), 1u);
  EXPECT_EQ(passed[0].Dest, 1);
  EXPECT_EQ(passed[0].Directory, app.path().string());
  EXPECT_EQ(passed[0].BackupDir, (app / "RBackup").string());
  EXPECT_EQ(cursor, Qt::WaitCursor);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  EXPECT_EQ(options.Dest, 0);
  EXPECT_TRUE(options.Directory.empty());
  EXPECT_TRUE(options.BackupDir.empty());
  EXPECT_TRUE(History("cbDirectory").empty());
  EXPECT_TRUE(History("cbBackupDir").empty());
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.Page(), TWizardPage::FinalStep);
}

// For the open project the preview gets the ticked units while the list keeps the
// unticked one; Finish then writes the options the preview ran with.
TEST_F(WizardPreviewTest, ProjectReplace) {
  FakePreview("");
  ide.OpenProject(Project(), true);
  Show();
  ClickNext(2);
  Get<QListWidget>("lbModules").item(2)->setCheckState(Qt::Unchecked);
  ClickNext(2);
  script.Then(CloseViewer(&seen));
  Click("btPreview");
  EXPECT_EQ(seen.text, "No file would change.");
  ASSERT_EQ(passed.size(), 1u);
  EXPECT_EQ(passed[0].Dest, 0);
  EXPECT_THAT(passed[0].UnitList, ElementsAre("Main.pas", "DataMod.pas"));
  EXPECT_THAT(Units(), ElementsAre("[x] Main.pas", "[x] DataMod.pas", "[ ] Reports.pas"));
  EXPECT_TRUE(options.UnitList.empty());

  Click("btFinish");
  EXPECT_EQ(options.Dest, passed[0].Dest);
  EXPECT_EQ(options.UnitList, passed[0].UnitList);
  EXPECT_EQ(options.BackupDir, passed[0].BackupDir);
  EXPECT_TRUE(script.unexpected.empty());
}

// An error of the preview goes to the prompter: no viewer, the cursor back, and the
// wizard stays on its page.
TEST_F(WizardPreviewTest, AnErrorIsShownAndTheWizardStays) {
  form.SetPreview([](const shiftwell::TReplaceOptions&) -> std::string {
    throw os::EFolderLocked("The folder is in use by another run.");
  });
  ToFolderSummary();
  Click("btPreview");
  EXPECT_THAT(prompter.shown, ElementsAre("BDE Migration Wizard error: The folder is in use by another run."));
  EXPECT_TRUE(script.unexpected.empty());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.Page(), TWizardPage::FinalStep);
  EXPECT_TRUE(Enabled("btFinish"));
}

// The button is there for a replace that can be previewed: not without a preview, not
// before a restore.
TEST_F(WizardPreviewTest, OfferedForAReplaceOnly) {
  ToFolderSummary();
  EXPECT_TRUE(Get("btPreview").isHidden());
  FakePreview("");
  EXPECT_FALSE(Get("btPreview").isHidden());
  for (int i = 0; i < 4; ++i) Click("btPrev");
  Click("rbModeRestore");
  ClickNext();
  WriteTextFile(temp / "RExpert.reu", "");
  SetText("edUndoFile", (temp / "RExpert.reu").string());
  ClickNext();
  ASSERT_EQ(form.Page(), TWizardPage::FinalStep);
  EXPECT_TRUE(Get("btPreview").isHidden());
}

// With the replacer's own dry run the viewer shows the patch, and no file changes.
TEST_F(WizardPreviewTest, ARealDryRunChangesNoFile) {
  form.SetPreview([this](const shiftwell::TReplaceOptions& chosen) { return replacer.PreviewRun(chosen); });
  const auto before = testing_support::SnapshotTree(app.path());
  ToFolderSummary();
  script.Then(CloseViewer(&seen));
  Click("btPreview");
  EXPECT_THAT(seen.text, HasSubstr("diff --git a/Main.pas b/Main.pas\n"));
  EXPECT_THAT(seen.text, HasSubstr("+    StockQuery: TTarnQuery;\n"));
  EXPECT_THAT(seen.text, Not(HasSubstr("\r")));
  EXPECT_EQ(testing_support::SnapshotTree(app.path()), before);
  EXPECT_TRUE(prompter.shown.empty());
}

// The pickers answer through the prompter; a folder chosen for the backup counts as the
// user's own.
TEST_F(WizardTest, PickersFillTheirFields) {
  options.Dest = 1;
  Show();
  Click("rbModeRestore");
  ClickNext();
  SetText("edUndoFile", "/old/place/RExpert.reu");
  Click("btRestoreBrowse");
  EXPECT_EQ(Text("edUndoFile"), "/old/place/RExpert.reu");  // cancelled
  prompter.chosen = "/new/RExpert.reu";
  Click("btRestoreBrowse");
  EXPECT_EQ(Text("edUndoFile"), "/new/RExpert.reu");
  Click("btPrev");
  Click("rbModeReplace");
  ClickNext(2);
  prompter.chosen = (app / "Data").string();
  Click("btBrowseFolder");
  EXPECT_EQ(Text("cbDirectory"), (app / "Data").string());
  ClickNext();
  prompter.chosen = "/chosen/backup";
  Click("btBrowseBackFolder");
  Click("btPrev");
  ClickNext();
  EXPECT_EQ(Text("cbBackupDir"), "/chosen/backup");
  EXPECT_THAT(prompter.shown, ElementsAre("Open in /old/place of Undo files (*.reu)|*.reu|All files (*.*)|*.*",
                                          "Open in /old/place of Undo files (*.reu)|*.reu|All files (*.*)|*.*",
                                          "Select directory", "Select directory"));
}

// Histories: a new folder on top, one already there (any case) stays where it is, at
// most ten; they and the other values go through the settings and back.
TEST_F(WizardTest, HistoriesAndSettings) {
  rtl::TRegIniFile settings(temp / "settings.ini");
  std::vector<std::string> folders;
  for (int i = 0; i < 10; ++i) folders.push_back("/f" + std::to_string(i));
  folders[3] = "/with\\backslash";
  folders[4] = "/odd\nname\r";
  settings.WriteString(kSection, "DirHistory", shiftwell::HistoryToSetting(folders));
  settings.WriteString(kSection, "LastUndo", "/last/RExpert.reu");
  settings.WriteBool(kSection, "ReplaceMode", false);
  form.LoadSettings(rtl::TRegIniFile(temp / "settings.ini"), kSection);
  options.Dest = 1;
  options.Directory = "/F5";
  Show();
  EXPECT_EQ(History("cbDirectory"), folders);
  EXPECT_TRUE(History("cbBackupDir").empty());
  EXPECT_TRUE(Get("rbModeRestore").isChecked());
  EXPECT_EQ(Text("edUndoFile"), "/last/RExpert.reu");
  EXPECT_EQ(Caption(), "BDE Migration Wizard - Step 1 of 3");

  form.Finish();  // "/F5" is "/f5" already
  EXPECT_EQ(History("cbDirectory"), folders);
  SetText("cbDirectory", "/new");
  form.Finish();
  std::vector<std::string> expected = folders;
  expected.insert(expected.begin(), "/new");
  expected.pop_back();
  EXPECT_EQ(History("cbDirectory"), expected);
  EXPECT_TRUE(History("cbBackupDir").empty());  // its text was empty

  form.move(40, 50);
  form.SaveSettings(settings, kSection);
  TTarnWizardForm again(prompter);
  again.LoadSettings(rtl::TRegIniFile(temp / "settings.ini"), kSection);
  EXPECT_EQ(again.pos(), QPoint(40, 50));
  std::vector<std::string> history;
  auto& combo = Find<QComboBox>(again, "cbDirectory");
  for (int i = 0; i < combo.count(); ++i) history.push_back(combo.itemText(i).toStdString());
  EXPECT_EQ(history, expected);
  EXPECT_EQ(settings.ReadString(kSection, "LastUndo", ""), "/new/RExpert.reu");
  Click("chMakeBackup");
  form.SaveSettings(settings, kSection);
  EXPECT_EQ(settings.ReadString(kSection, "LastUndo", "?"), "");
}

namespace {

// The save warning: its texts, then the answer and the box as given.
std::function<void(QWidget&)> AnswerWarning(bool yes, bool dont_ask, std::vector<std::string>* seen) {
  return [=](QWidget& dialog) {
    seen->push_back(dialog.windowTitle().toStdString() + " / " + Find<QLabel>(dialog, "lblWarn").text().toStdString() +
                    " / " + Find<QLabel>(dialog, "lblNote").text().toStdString());
    Find<QCheckBox>(dialog, "chkDontAsk").setChecked(dont_ask);
    Find<QAbstractButton>(dialog, yes ? "OKBtn" : "CancelBtn").click();
  };
}

class SaveWarnTest : public testing::Test {
 protected:
  testing_support::TempDir temp;
  ScriptedPrompter messages;
  shiftwell::ui::TDialogPrompter dialogs{messages};
  ModalScript script;
  std::vector<std::string> seen;
};

}  // namespace

// Yes keeps "ask again" as the box says; No keeps nothing, ticked or not; a situation
// once answered "don't ask" goes ahead without the dialog, the others still ask.
TEST_F(SaveWarnTest, AnswersAreKeptPerSituation) {
  struct Case {
    bool yes, tick;
    bool result;
    const char* stored;  // "ReplaceProjWarn" afterwards
  };
  const Case cases[] = {{false, true, false, "missing"}, {true, false, true, "1"}, {true, true, true, "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.yes << c.tick);
    rtl::TRegIniFile settings(temp / "settings.ini");
    script.Then(AnswerWarning(c.yes, c.tick, &seen));
    EXPECT_EQ(shiftwell::ShowSaveWarning(kSection, true, false, dialogs, &settings), c.result);
    EXPECT_EQ(settings.ReadString(kSection, "ReplaceProjWarn", "missing"), c.stored);
  }
  rtl::TRegIniFile settings(temp / "settings.ini");
  EXPECT_TRUE(shiftwell::ShowSaveWarning(kSection, true, false, dialogs, &settings));  // not asked
  script.Then(AnswerWarning(true, false, &seen));
  EXPECT_TRUE(shiftwell::ShowSaveWarning(kSection, false, true, dialogs, &settings));
  EXPECT_TRUE(script.Done());
  EXPECT_TRUE(script.unexpected.empty());
  const std::string replace =
      "BDE Migration Wizard / Current project will be saved. Continue? / Project forms will be hidden.";
  EXPECT_THAT(seen, ElementsAre(replace, replace, replace,
                                "BDE Migration Wizard / Old files will be restored from backup. Continue? / Current "
                                "project will be closed."));
  EXPECT_TRUE(messages.shown.empty());
}

TEST(DialogPrompterTest, FileFiltersInQtsForm) {
  EXPECT_EQ(shiftwell::ui::QtFileFilter("Undo files (*.reu)|*.reu|All files (*.*)|*.*"),
            "Undo files (*.reu);;All files (*)");
  EXPECT_EQ(shiftwell::ui::QtFileFilter(""), "");
}

TEST_F(SaveWarnTest, EscapeAndTheCloseButtonSayNo) {
  rtl::TRegIniFile settings(temp / "settings.ini");
  script.Then([](QWidget& dialog) {
    Find<QCheckBox>(dialog, "chkDontAsk").setChecked(true);
    dialog.close();
  });
  EXPECT_FALSE(shiftwell::ShowSaveWarning(kSection, false, true, dialogs, &settings));
  script.Then([](QWidget& dialog) { qobject_cast<QDialog*>(&dialog)->reject(); });
  EXPECT_FALSE(shiftwell::ShowSaveWarning(kSection, false, true, dialogs, &settings));
  EXPECT_FALSE(settings.ValueExists(kSection, "RestoreDirWarn"));
}

namespace {

// The expert with the add-in's dialogs: the wizard, the save warning, the messages.
class ExpertWizardTest : public testing::Test, protected testing_support::ReplacerFixture {
 protected:
  ExpertWizardTest() {
    expert.WizardFormClass = [this] { return std::make_unique<TTarnWizardForm>(dialogs); };
    options.BackupDir.clear();
  }
  rtl::TRegIniFile Settings() const { return rtl::TRegIniFile(temp / "settings.ini"); }

  ScriptedPrompter messages;
  shiftwell::ui::TDialogPrompter dialogs{messages};
  shiftwell::TCompReplaceExpert expert{&replacer, dialogs, temp / "settings.ini"};
  ModalScript script;
  std::vector<std::string> seen;
};

void Click(QWidget& dialog, const char* name) { Find<QAbstractButton>(dialog, name).click(); }

}  // namespace

// A replace of the open project from the wizard, then a restore from the undo file it
// offers next time: every file comes back.
TEST_F(ExpertWizardTest, ReplaceTheProjectThenRestoreIt) {
  ide.OpenProject((app / "Inventory.dpr").string(), true);
  ide.OpenFile((app / "Main.pas").string());
  ide.OpenFile((app / "Data/DataMod.pas").string());
  const auto before = Files();
  script.Then([](QWidget& wizard) {
    Click(wizard, "btNext");
    Click(wizard, "btNext");
    Click(wizard, "btNext");
    Click(wizard, "btNext");
    Click(wizard, "btFinish");
  });
  script.Then(AnswerWarning(true, true, &seen));
  expert.ExecuteWizard();
  EXPECT_THAT(messages.shown, ElementsAre("BDE Migration Wizard info: Replace procedure was performed sucessfully."));
  EXPECT_THAT(ReadTextFile(app / "Main.pas"), HasSubstr("TTarnQuery"));
  EXPECT_THAT(ide.ReloadedFiles(), ElementsAre((app / "Main.pas").string(), (app / "Data/DataMod.pas").string()));
  const std::string undo = (app / "RBackup/RExpert.reu").string();
  EXPECT_EQ(Settings().ReadString(kSection, "LastUndo", ""), undo);
  EXPECT_FALSE(Settings().ReadBool(kSection, "ReplaceProjWarn", true));
  EXPECT_EQ(Settings().ReadInteger(kSection, "Dest", -1), 0);

  script.Then([&](QWidget& wizard) {
    EXPECT_EQ(Find<QLineEdit>(wizard, "edUndoFile").text().toStdString(), undo);
    Click(wizard, "rbModeRestore");
    Click(wizard, "btNext");
    Click(wizard, "btNext");
    Click(wizard, "btFinish");
  });
  script.Then(AnswerWarning(true, false, &seen));
  expert.ExecuteWizard();
  EXPECT_EQ(messages.shown.back(), "BDE Migration Wizard info: Files were succefully restored.");
  EXPECT_EQ(Files(), before);
  EXPECT_EQ(ide::TIDEUtils::GetProjectFileName(), (app / "Inventory.dpr").string());
  EXPECT_FALSE(Settings().ReadBool(kSection, "ReplaceMode", true));
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_TRUE(script.unexpected.empty());
}

// Cancel writes nothing; a backup folder that cannot be made ends the run with its
// name, before any file is touched, and the settings stay as they were.
TEST_F(ExpertWizardTest, CancelAndAFailedRunKeepTheSettings) {
  FolderMode();
  const auto before = Files();
  script.Then([](QWidget& wizard) {
    Click(wizard, "btNext");
    Click(wizard, "btCancel");
  });
  expert.ExecuteWizard();
  EXPECT_FALSE(std::filesystem::exists(temp / "settings.ini"));

  script.Then([&](QWidget& wizard) {
    Click(wizard, "btNext");
    Click(wizard, "btNext");
    Click(wizard, "btNext");
    Find<QComboBox>(wizard, "cbBackupDir").lineEdit()->setText(QString::fromStdString((app / "Main.pas/b").string()));
    Click(wizard, "btNext");
    Click(wizard, "btFinish");
  });
  try {
    expert.ExecuteWizard();
    ADD_FAILURE() << "the run went on";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "Failed to create directory. (" + (app / "Main.pas/b").string() + ")");
  }
  EXPECT_EQ(Files(), before);
  EXPECT_FALSE(Settings().ValueExists(kSection, "DirHistory"));
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(script.unexpected.empty());
}

namespace {

std::unique_ptr<ota::IOTAWizard> g_registered;

bool RegisterWizard(std::unique_ptr<ota::IOTAWizard> wizard) {
  g_registered = std::move(wizard);
  return true;
}

}  // namespace

// The add-in library as the host loads it: its menu item opens the wizard with its
// picture, the save warning is the add-in's own dialog, the messages are the IDE's, and
// the settings go to the user's settings file.
TEST_F(ExpertWizardTest, TheAddInOpensTheWizardFromItsMenuItem) {
  const testing_support::ScopedEnv config("XDG_CONFIG_HOME", temp.path().string());
  std::string error;
  os::TSharedLibrary library = os::TSharedLibrary::Load(SHIFTWELL_ADDIN, error);
  ASSERT_TRUE(library.IsLoaded()) << error;
  const auto init = reinterpret_cast<ota::TInitWizardProc>(library.Symbol("INITWIZARD0001"));
  library.KeepLoaded();  // the add-in's code stays referenced by what it registered
  ASSERT_NE(init, nullptr);
  ide.SetApplication(&messages);
  ide.OpenProject((app / "Inventory.dpr").string(), true);
  ide.OpenFile((app / "Main.pas").string());
  ASSERT_TRUE(init(&ide, RegisterWizard, nullptr));
  ASSERT_NE(g_registered, nullptr);
  const ota::TMenuItem* item = ide.GetMainMenu().Find("RExpertItemBDETarnkit");
  ASSERT_NE(item, nullptr);

  bool picture = false;
  script.Then([&](QWidget& wizard) {
    picture = !Find<QLabel>(wizard, "Image1").pixmap().isNull();
    for (int i = 0; i < 4; ++i) Click(wizard, "btNext");
    Click(wizard, "btFinish");
  });
  script.Then([&](QWidget& warning) {
    seen.push_back(warning.objectName().toStdString());
    AnswerWarning(true, true, &seen)(warning);
  });
  item->OnClick();
  ide.SetApplication(nullptr);
  g_registered.reset();

  EXPECT_TRUE(picture);
  EXPECT_EQ(seen.front(), "SaveWarnForm");
  EXPECT_THAT(messages.shown, ElementsAre("BDE Migration Wizard info: Replace procedure was performed sucessfully."));
  EXPECT_THAT(ide.ReloadedFiles(), ElementsAre((app / "Main.pas").string()));
  const rtl::TRegIniFile settings(temp / "Velmora/settings.ini");
  EXPECT_FALSE(settings.ReadBool(kSection, "ReplaceProjWarn", true));
  EXPECT_EQ(settings.ReadString(kSection, "LastUndo", ""), (app / "RBackup/RExpert.reu").string());
  EXPECT_TRUE(script.unexpected.empty());
}
