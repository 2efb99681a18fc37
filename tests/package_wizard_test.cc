// The package wizard driven through its real widgets, offscreen, on the sample dictionary.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "ide/ide_utils.h"
#include "platform/ota/simulated_ide.h"
#include "platform/rtl/reg_ini_file.h"
#include "platform/tarnkit/direct_server.h"
#include "qt_environment.h"
#include "test_support.h"
#include "wrapsmith/ui/package_wizard_form.h"
#include "wrapsmith/ui/wizard_controls.h"
#include "wrapsmith/ui/wizard_pictures.h"
#include "wrapsmith_fixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::RecordingPrompter;
using testing_support::SampleDictionary;
using testing_support::TempDir;
using wrapsmith::ui::TPackageTree;
using wrapsmith::ui::TPackageWizardControls;
using wrapsmith::ui::TPackageWizardForm;

namespace {

// Registers the Qt environment with gtest for this test binary; the variable exists only so the
// registration runs at start-up.
[[maybe_unused]] testing::Environment* const kQt =
    testing::AddGlobalTestEnvironment(new testing_support::QtEnvironment);

// A prompter that answers questions from a script, Yes when the script is used up.
class ScriptedPrompter final : public RecordingPrompter {
 public:
  // The question is recorded through the base class first, so prompter.shown lists it; scripted
  // answers are then taken from the front.
  bool AskYesNo(const std::string& caption, const std::string& text) override {
    RecordingPrompter::AskYesNo(caption, text);
    if (answers.empty()) return true;
    const bool next = answers.front();
    answers.erase(answers.begin());
    return next;
  }
  // The starting folder is noted in shown; an empty 'chosen' acts as a cancel and leaves 'folder'
  // as it was, otherwise 'folder' is replaced.
  bool ChooseFolder(const std::string&, std::string& folder) override {
    shown.push_back("choose folder from: " + folder);
    if (chosen.empty()) return false;
    folder = chosen;
    return true;
  }
  std::vector<bool> answers;
  std::string chosen;
};

class PackageWizardTest : public testing::Test {
 protected:
  // The simulated IDE becomes the global IDE services before any form exists, and the out folder
  // is created so the files page has a valid target.
  void SetUp() override {
    ota::SetBorlandIDEServices(&ide);
    std::filesystem::create_directories(temp / "out");
  }
  // The form goes before the IDE services are cleared, because destroying it stores settings and
  // passes generated files to the IDE.
  void TearDown() override {
    form.reset();
    ota::SetBorlandIDEServices(nullptr);
  }

  // Each call builds a fresh form on settings.ini in the temp folder; assigning it to form
  // destroys any earlier form.
  TPackageWizardForm& Open() {
    form = std::make_unique<TPackageWizardForm>(prompter, temp / "settings.ini");
    form->show();
    Idle();
    return *form;
  }
  TPackageWizardControls& C() { return form->Controls(); }
  // Pending Qt events are processed, then button states are recomputed, so later checks see states
  // that follow the latest edits.
  void Idle() {
    QApplication::processEvents();
    form->UpdateActions();
  }
  // Idling before the click gives the button its current enabled state; idling after lets the page
  // change settle before any check.
  void Click(QAbstractButton* button) {
    Idle();
    button->click();
    Idle();
  }
  // The server field gets the sample dictionary's path.
  void FillLogin(const std::string& user, const std::string& password) {
    C().edUsername->setText(QString::fromStdString(user));
    C().edPassword->setText(QString::fromStdString(password));
    C().edServer->setEditText(QString::fromStdString(SampleDictionary().string()));
    Idle();
  }
  // From the welcome page to the package tree as scott.
  void ToPackages() {
    Click(C().btNext);
    FillLogin("scott", "tiger");
    Click(C().btNext);
    // Step 2 is the package tree; on failure the prompts shown say why the connection did not get
    // through.
    ASSERT_EQ(form->StepIndex(), 2) << testing::PrintToString(prompter.shown);
  }
  // Searches the whole tree for an exact text and returns the first match, or null when none is
  // found.
  QTreeWidgetItem* Node(const char* text) {
    const auto found = C().twPackages->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
  }
  std::vector<std::string> Children(const QTreeWidgetItem* node) {
    std::vector<std::string> texts;
    for (int i = 0; i < node->childCount(); ++i) texts.push_back(node->child(i)->text(0).toStdString());
    return texts;
  }
  // From the package tree to the files page with `packages` checked.
  void ToFiles(std::initializer_list<const char*> packages) {
    // The two Next clicks pass step 3 and reach the files page, where the output folder is set.
    for (const char* name : packages) C().twPackages->ToggleNode(Node(name));
    Click(C().btNext);
    Click(C().btNext);
    C().coDirectory->setEditText(QString::fromStdString((temp / "out").string()));
    Idle();
  }
  // Empty text when the settings file was never written, so a test can assert that nothing was
  // stored.
  std::string SettingsText() {
    std::error_code ec;
    return std::filesystem::exists(temp / "settings.ini", ec) ? testing_support::ReadTextFile(temp / "settings.ini")
                                                              : "";
  }

  TempDir temp;
  // ORACLE_HOME is unset for every test and restored when the fixture ends.
  const testing_support::ScopedEnv no_oracle_home{"ORACLE_HOME", std::nullopt};
  ScriptedPrompter prompter;
  ota::TSimulatedIDE ide;
  // form is declared last, so it would also be destroyed before the IDE and the prompter it uses.
  std::unique_ptr<TPackageWizardForm> form;
};

TEST_F(PackageWizardTest, ButtonRowAndCaptionFollowThePages) {
  Open();
  EXPECT_EQ(form->windowTitle(), "Wrapsmith");
  EXPECT_FALSE(C().btPrev->isEnabled());
  EXPECT_TRUE(C().btNext->isEnabled());
  EXPECT_TRUE(C().btNext->isDefault());
  EXPECT_FALSE(C().btGenerate->isVisibleTo(form.get()));
  EXPECT_FALSE(C().btFinish->isVisibleTo(form.get()));
  // The dialog has the fixed size 472 by 323, with equal minimum and maximum.
  EXPECT_EQ(form->size(), QSize(472, 323));
  EXPECT_EQ(form->minimumSize(), form->maximumSize());

  ToPackages();
  EXPECT_EQ(form->windowTitle(), "Wrapsmith - Step 2 of 4");
  EXPECT_FALSE(C().btNext->isEnabled()) << "nothing checked yet";
  ToFiles({"EMP_PKG"});
  EXPECT_EQ(form->windowTitle(), "Wrapsmith - Step 4 of 4");
  EXPECT_FALSE(C().btNext->isVisibleTo(form.get()));
  EXPECT_TRUE(C().btGenerate->isVisibleTo(form.get()));
  EXPECT_TRUE(C().btGenerate->isDefault());
  // An empty unit name and an all-space one both keep Generate disabled.
  for (const char* blank : {"", "   "}) {
    C().edUnitName->setText(blank);
    Idle();
    EXPECT_FALSE(C().btGenerate->isEnabled()) << "'" << blank << "'";
  }
  C().edUnitName->setText("EmpPkg");
  C().cbComponents->setChecked(true);
  // With components checked, a palette of a single space counts as blank.
  C().coPalette->setEditText(" ");
  Idle();
  EXPECT_FALSE(C().btGenerate->isEnabled()) << "components without a palette";
  C().coPalette->setEditText("Oracle Access");
  Idle();
  EXPECT_TRUE(C().btGenerate->isEnabled());
  // Prev from the files page goes back to step 3.
  Click(C().btPrev);
  EXPECT_EQ(form->StepIndex(), 3);
}

TEST_F(PackageWizardTest, ConnectionRuleEnablesNextAndTestConnection) {
  struct Case {
    const char* user;
    const char* password;
    const char* server;
    bool details;
    const char* host;
    const char* port;
    const char* sid;
    bool enabled;
  };
  // The rows show the rule: empty user and password together are accepted, one without the other
  // is not; without details a server text is required, and with details a SID is required besides
  // host and port.
  const Case cases[] = {
      {"", "", "dict.sql", false, "", "", "", true},
      {"scott", "", "dict.sql", false, "", "", "", false},
      {"", "tiger", "dict.sql", false, "", "", "", false},
      {"scott", "tiger", "", false, "", "", "", false},
      {"scott", "tiger", "dict.sql", false, "", "", "", true},
      {"scott", "tiger", "", true, "db", "1521", "", false},
      {"scott", "tiger", "", true, "db", "1521", "orcl", true},
  };
  Open();
  Click(C().btNext);
  for (const Case& c : cases) {
    // Direct is switched first because Details is enabled only while Direct is checked.
    if (c.details != C().cbDirect->isChecked()) C().cbDirect->click();
    if (c.details != C().cbDetail->isChecked()) C().cbDetail->click();
    C().edUsername->setText(c.user);
    C().edPassword->setText(c.password);
    if (c.details) {
      C().edHost->setEditText(c.host);
      C().edPort->setEditText(c.port);
      C().edSid->setEditText(c.sid);
    } else {
      C().edServer->setEditText(c.server);
    }
    Idle();
    EXPECT_EQ(C().btNext->isEnabled(), c.enabled) << c.user << "/" << c.password << "@" << c.server << c.sid;
    EXPECT_EQ(C().btTestConnection->isEnabled(), c.enabled);
  }
  EXPECT_FALSE(C().edServer->currentText().isEmpty()) << "the composed server text";
}

TEST_F(PackageWizardTest, DirectAndDetailsSwitchTheControls) {
  Open();
  Click(C().btNext);
  EXPECT_FALSE(C().cbDetail->isEnabled());
  // A direct server text of the form host:port:rest is split into the detail fields once Details
  // is shown.
  C().edServer->setEditText("db:1522:" + QString::fromStdString(SampleDictionary().string()));
  C().cbDirect->click();
  EXPECT_TRUE(form->Session().Direct);
  EXPECT_FALSE(C().edHome->isEnabled());
  C().cbDetail->click();
  EXPECT_TRUE(C().edHost->isVisibleTo(form.get()));
  EXPECT_FALSE(C().edServer->isVisibleTo(form.get()));
  // In detail mode the labels are reused: the Server label reads Host and the Home label reads
  // Port.
  EXPECT_EQ(C().lbServer->text(), "Host");
  EXPECT_EQ(C().lbHome->text(), "Port");
  EXPECT_EQ(C().edHost->currentText(), "db");
  EXPECT_EQ(C().edPort->currentText(), "1522");
  // The editor panel is 210 high with details and 177 without.
  EXPECT_EQ(C().pnEditor->height(), 210);
  // Editing the port rebuilds Session().Server from the detail fields.
  C().edPort->setEditText("1521");
  EXPECT_EQ(form->Session().Server, "db:1521:" + SampleDictionary().string());

  C().cbDirect->click();  // clearing Direct clears Details and enables the Home list
  EXPECT_FALSE(C().cbDetail->isChecked());
  EXPECT_FALSE(C().cbDetail->isEnabled());
  EXPECT_TRUE(C().edHome->isEnabled());
  EXPECT_TRUE(C().edServer->isVisibleTo(form.get()));
  EXPECT_EQ(C().lbServer->text(), "Server");
  EXPECT_EQ(C().pnEditor->height(), 177);
}

TEST_F(PackageWizardTest, WrongPasswordKeepsTheConnectionPageAndStoresNothing) {
  Open();
  Click(C().btNext);
  FillLogin("scott", "lion");
  Click(C().btNext);
  EXPECT_EQ(form->StepIndex(), 1);
  EXPECT_EQ(form->windowTitle(), "Wrapsmith - Step 1 of 4");
  // The server's error text reaches the prompter unchanged as an error message.
  EXPECT_THAT(prompter.shown, ElementsAre("error: ORA-01017: invalid username/password; logon denied"));
  EXPECT_EQ(SettingsText(), "");
  EXPECT_FALSE(form->Session().Connected());
}

TEST_F(PackageWizardTest, TestConnectionReportsAndDisconnectsWithoutStoringAnything) {
  Open();
  Click(C().btNext);
  FillLogin("scott", "tiger");
  Click(C().btTestConnection);
  EXPECT_THAT(prompter.shown, ElementsAre("info: Successfully connected!"));
  // The test connection is closed again after the success message.
  EXPECT_FALSE(form->Session().Connected());
  EXPECT_EQ(SettingsText(), "");
}

TEST_F(PackageWizardTest, RealDirectConnectStoresNServerAndTheNextDialogOpensDirect) {
  // MakeConnStr builds the direct server text from the dictionary path, the port and the host.
  const std::string server = tarnkit::MakeConnStr(SampleDictionary().string(), "1521", "localhost");
  {
    rtl::TRegIniFile settings(temp / "settings.ini");
    // An old Server value is written first, so the test can show that a direct connection removes
    // it and writes NServer instead.
    settings.WriteString("Wrapsmith", "Server", "old.sql");
  }
  Open();
  Click(C().btNext);
  C().cbDirect->click();
  FillLogin("scott", "tiger");
  C().edServer->setEditText(QString::fromStdString(server));
  Click(C().btNext);
  ASSERT_EQ(form->StepIndex(), 2) << testing::PrintToString(prompter.shown);
  const rtl::TRegIniFile settings(temp / "settings.ini");
  EXPECT_EQ(settings.ReadString("Wrapsmith", "NServer", ""), server);
  EXPECT_FALSE(settings.ValueExists("Wrapsmith", "Server"));
  EXPECT_EQ(settings.ReadString("Wrapsmith", "Username", ""), "scott");
  // The password never reaches the settings file.
  EXPECT_THAT(SettingsText(), testing::Not(HasSubstr("tiger")));
  form.reset();

  // A second form reads the stored settings: Direct checked, same server and user, empty password.
  Open();
  EXPECT_TRUE(C().cbDirect->isChecked());
  EXPECT_EQ(C().edServer->currentText().toStdString(), server);
  EXPECT_EQ(C().edUsername->text(), "scott");
  EXPECT_EQ(C().edPassword->text(), "");
  C().edServer->showPopup();  // the history of the connect dialog
  EXPECT_EQ(C().edServer->itemText(0).toStdString(), server);
  C().edServer->hidePopup();
}

TEST_F(PackageWizardTest, EditingTheConnectionAfterConnectingConnectsAgainAndReloads) {
  Open();
  ToPackages();
  C().twPackages->ToggleNode(Node("EMP_PKG"));
  Click(C().btPrev);
  C().edUsername->setText("hr");
  C().edPassword->setText("hr");
  // Editing the user or the password drops the connection at once.
  EXPECT_FALSE(form->Session().Connected());
  Click(C().btNext);
  ASSERT_EQ(form->StepIndex(), 2);
  // Next connects again as hr and reloads the tree, so the earlier check is gone.
  EXPECT_EQ(C().twPackages->topLevelItem(0)->text(0), "HR");
  EXPECT_EQ(form->CheckedPackageCount(), 0);
}

TEST_F(PackageWizardTest, UserPackagesShowOneSchemaWithValidInvalidAndUnsupported) {
  Open();
  ToPackages();
  TPackageTree* tree = C().twPackages;
  ASSERT_EQ(tree->topLevelItemCount(), 1);
  EXPECT_EQ(tree->topLevelItem(0)->text(0), "SCOTT");
  EXPECT_THAT(Children(tree->topLevelItem(0)),
              ElementsAre("BROKEN_PKG", "DATE_TIME", "DEPT_PKG", "EMP_PKG", "LINE_PKG", "LOB_PKG", "NAMING_PKG",
                          "OBJ_PKG", "ORDER_PKG", "TYPES_PKG"));
  // An invalid package has its own image, cannot be checked and has no children, so toggling it
  // changes nothing.
  QTreeWidgetItem* broken = Node("BROKEN_PKG");
  EXPECT_EQ(TPackageTree::Image(broken), wrapsmith::ui::kImageInvalidPackage);
  EXPECT_EQ(TPackageTree::State(broken), wrapsmith::ui::kStateDisabled);
  EXPECT_EQ(broken->childCount(), 0);
  tree->ToggleNode(broken);
  EXPECT_EQ(form->CheckedPackageCount(), 0);

  // Every subprogram of LINE_PKG takes a table of records: nothing in it can be checked.
  QTreeWidgetItem* lines = Node("LINE_PKG");
  // Expanding the package loads its subprograms.
  lines->setExpanded(true);
  EXPECT_THAT(Children(lines), testing::UnorderedElementsAre("SAVE_FLAGS", "SAVE_LINES"));
  EXPECT_EQ(TPackageTree::State(lines), wrapsmith::ui::kStateDisabled);
  EXPECT_EQ(TPackageTree::Image(lines), wrapsmith::ui::kImagePackageWithUnsupported);
  EXPECT_EQ(TPackageTree::Image(lines->child(0)), wrapsmith::ui::kImageUnsupportedSubprogram);
  tree->ToggleNode(lines);
  EXPECT_EQ(form->CheckedPackageCount(), 0);

  // Overloads are told apart by their numbers.
  Node("EMP_PKG")->setExpanded(true);
  EXPECT_THAT(Children(Node("EMP_PKG")), testing::IsSupersetOf({"GET_EMP:1", "GET_EMP:2", "GET_NAME"}));
}

TEST_F(PackageWizardTest, CheckingPackagesAndSubprogramsKeepsTheCountAndPartialStates) {
  Open();
  ToPackages();
  TPackageTree* tree = C().twPackages;
  QTreeWidgetItem* orders = Node("ORDER_PKG");
  EXPECT_EQ(orders->childCount(), 1) << "not loaded before its first use";
  // Checking the package checks its supported subprograms, while SAVE_LINES stays disabled.
  tree->ToggleNode(orders);
  EXPECT_EQ(form->CheckedPackageCount(), 1);
  EXPECT_TRUE(form->SelectionChanged());
  EXPECT_EQ(TPackageTree::State(orders), wrapsmith::ui::kStateChecked);
  // The package with one unsupported subprogram shows it wherever that subprogram stands.
  EXPECT_EQ(TPackageTree::Image(orders), wrapsmith::ui::kImagePackageWithUnsupported);
  QTreeWidgetItem* save_lines = Node("SAVE_LINES");
  ASSERT_EQ(save_lines->parent(), orders);
  EXPECT_EQ(TPackageTree::State(save_lines), wrapsmith::ui::kStateDisabled);
  EXPECT_EQ(TPackageTree::State(Node("LOAD_ORDER")), wrapsmith::ui::kStateChecked);

  // Unchecking one of the two checked subprograms leaves the package partial and still counted;
  // unchecking the other clears it and drops the count to 0; checking one again makes it partial
  // and counted.
  tree->ToggleNode(Node("LOAD_ORDER"));
  EXPECT_EQ(TPackageTree::State(orders), wrapsmith::ui::kStatePartial);
  EXPECT_EQ(form->CheckedPackageCount(), 1);
  tree->ToggleNode(Node("SAVE_ORDER"));
  EXPECT_EQ(TPackageTree::State(orders), wrapsmith::ui::kStateUnchecked);
  EXPECT_EQ(form->CheckedPackageCount(), 0);
  tree->ToggleNode(Node("SAVE_ORDER"));
  EXPECT_EQ(TPackageTree::State(orders), wrapsmith::ui::kStatePartial);
  EXPECT_EQ(form->CheckedPackageCount(), 1);
  Idle();
  EXPECT_TRUE(C().btNext->isEnabled());

  // The mouse on a node and the Space key on the selected node toggle too.
  QTreeWidgetItem* dept = Node("DEPT_PKG");
  tree->scrollToItem(dept);
  const QRect rect = tree->visualItemRect(dept);
  // A click 8 pixels in from the row's left edge toggles the node just as ToggleNode does.
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 8, rect.center().y()));
  EXPECT_EQ(TPackageTree::State(dept), wrapsmith::ui::kStateChecked);
  EXPECT_EQ(form->CheckedPackageCount(), 2);
  tree->setCurrentItem(dept);
  QTest::keyClick(tree, Qt::Key_Space);
  EXPECT_EQ(TPackageTree::State(dept), wrapsmith::ui::kStateUnchecked);
  EXPECT_EQ(form->CheckedPackageCount(), 1);
}

TEST_F(PackageWizardTest, AllPackagesGroupsByOwnerAndSwitchingClearsTheMarks) {
  Open();
  ToPackages();
  C().twPackages->ToggleNode(Node("EMP_PKG"));
  Click(C().btNext);
  Click(C().btNext);
  // The unit name is taken from the one checked package before the list is switched.
  EXPECT_EQ(C().edUnitName->text(), "EmpPkg");
  Click(C().btPrev);
  Click(C().btPrev);
  // Switching to all packages reloads the tree grouped by owner and clears every check.
  C().rbAllPackages->click();
  TPackageTree* tree = C().twPackages;
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  EXPECT_EQ(tree->topLevelItem(0)->text(0), "HR");
  EXPECT_EQ(tree->topLevelItem(1)->text(0), "SCOTT");
  EXPECT_EQ(form->CheckedPackageCount(), 0);
  EXPECT_TRUE(form->SelectionChanged());
  Node("HR_PKG")->setExpanded(true);  // the owner-qualified queries find its subprograms
  EXPECT_GT(Node("HR_PKG")->childCount(), 0);
  EXPECT_FALSE(Node("HR_PKG")->child(0)->text(0).isEmpty());
}

TEST_F(PackageWizardTest, UnitNameIsDerivedFromTheCheckedPackages) {
  Open();
  ToPackages();
  ToFiles({"EMP_PKG"});
  EXPECT_EQ(C().edUnitName->text(), "EmpPkg");
  Click(C().btPrev);
  Click(C().btPrev);
  C().twPackages->ToggleNode(Node("DEPT_PKG"));
  Click(C().btNext);
  Click(C().btNext);
  EXPECT_EQ(C().edUnitName->text(), "EmpPkg") << "a name is replaced only with one package checked";
  // With two packages checked, an empty unit name is filled with the generic name Packages.
  C().edUnitName->setText("");
  Click(C().btPrev);
  Click(C().btNext);
  EXPECT_EQ(C().edUnitName->text(), "Packages");
  C().edUnitName->setText("MyUnit");
  Click(C().btPrev);
  Click(C().btNext);
  EXPECT_EQ(C().edUnitName->text(), "MyUnit") << "a typed name survives an unchanged choice";
}

TEST_F(PackageWizardTest, GenerateRefusesBadTargetsWithTheirMessages) {
  Open();
  ToPackages();
  ToFiles({"EMP_PKG"});
  // Three refusals in turn: a name starting with a digit, a reserved word, and a missing folder;
  // the form stays on step 4 throughout.
  C().edUnitName->setText("1abc");
  Click(C().btGenerate);
  C().edUnitName->setText("begin");
  Click(C().btGenerate);
  C().edUnitName->setText("EmpPkg");
  C().coDirectory->setEditText(QString::fromStdString((temp / "missing").string()));
  Click(C().btGenerate);
  EXPECT_THAT(prompter.shown,
              ElementsAre("error: '1abc' is not a valid identifier.", "error: 'begin' is a reserved word.",
                          "error: Target directory '" + (temp / "missing").string() + "/' does not exist."));
  EXPECT_EQ(form->StepIndex(), 4);

  C().coDirectory->setEditText(QString::fromStdString((temp / "out").string()));
  testing_support::WriteTextFile(temp / "out" / "EmpPkg.pas", "mine");
  prompter.shown.clear();
  // Answering No to the replace question keeps the file, generates nothing, and stores no options,
  // shown here by the absent UseIntegers.
  prompter.answers = {false};
  Click(C().btGenerate);
  // The question's two lines are joined with \r.
  EXPECT_THAT(prompter.shown, ElementsAre("ask: " + (temp / "out" / "EmpPkg.pas").string() +
                                          " already exists.\rDo you want to replace it?"));
  EXPECT_EQ(testing_support::ReadTextFile(temp / "out" / "EmpPkg.pas"), "mine");
  EXPECT_EQ(form->StepIndex(), 4);
  EXPECT_TRUE(form->GeneratedFiles().empty());
  EXPECT_THAT(SettingsText(), testing::Not(HasSubstr("UseIntegers")));
}

TEST_F(PackageWizardTest, GenerateWritesTheUnitStoresTheOptionsAndFinishesWithoutAsking) {
  Open();
  ToPackages();
  ToFiles({"ORDER_PKG"});
  C().cbComponents->setChecked(true);
  C().rbCLR->setChecked(true);
  C().cbResFiles->setChecked(true);
  C().cbAllVersions->setChecked(true);
  C().cbUseVariants->setChecked(true);
  C().rbUpper->setChecked(true);
  Idle();
  // After these choices the image folder field is enabled.
  EXPECT_TRUE(C().edImageDir->isEnabled());
  Click(C().btGenerate);
  ASSERT_EQ(form->StepIndex(), 5) << testing::PrintToString(prompter.shown);
  EXPECT_EQ(form->windowTitle(), "Wrapsmith - Finished");
  const std::string unit = (temp / "out" / "OrderPkg.pas").string();
  ASSERT_EQ(form->GeneratedFiles().size(), 1u);
  EXPECT_EQ(form->GeneratedFiles()[0].path, unit);
  // With CLR output and resource files chosen, an Images/Delphi8 folder is created in the output
  // folder.
  EXPECT_TRUE(std::filesystem::is_directory(temp / "out" / "Images" / "Delphi8"));
  const std::string text = testing_support::ReadTextFile(unit);
  EXPECT_THAT(text, HasSubstr("LOAD_ORDER"));
  // SAVE_LINES is unsupported, so it is left out of the unit even though its package was checked.
  EXPECT_THAT(text, testing::Not(HasSubstr("SAVE_LINES")));

  const rtl::TRegIniFile settings(temp / "settings.ini");
  EXPECT_TRUE(settings.ReadBool("Wrapsmith", "UseVariants", false));
  // rbUpper is stored as IdentifierCase 3.
  EXPECT_EQ(settings.ReadInteger("Wrapsmith", "IdentifierCase", -1), 3);
  EXPECT_TRUE(settings.ReadBool("Wrapsmith", "GenerateCLR", false));
  // Choosing CLR alone stores GenerateWin32 as false.
  EXPECT_FALSE(settings.ReadBool("Wrapsmith", "GenerateWin32", true));
  EXPECT_EQ(settings.ReadString("Wrapsmith", "DirHistory", ""), (temp / "out").string());
  EXPECT_FALSE(settings.ValueExists("Wrapsmith", "Left")) << "the position is stored at close";

  prompter.shown.clear();
  Click(C().btFinish);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(form->result(), QDialog::Accepted);
  // Finish closes the form without the close question.
  for (const std::string& line : prompter.shown) EXPECT_THAT(line, testing::Not(HasSubstr("close Wrapsmith")));
  form.reset();
  // The window position is written only when the form is destroyed.
  EXPECT_TRUE(rtl::TRegIniFile(temp / "settings.ini").ValueExists("Wrapsmith", "Left"));
  EXPECT_THAT(ide.ReloadedFiles(), testing::IsEmpty());
  EXPECT_EQ(ide.OpenFiles().count(unit), 1u) << "opened in the editor at close";
}

TEST_F(PackageWizardTest, SavedSettingsAreReadWithTheirDefaults) {
  {
    rtl::TRegIniFile settings(temp / "settings.ini");
    // An unknown palette name is replaced by the default Oracle Access.
    settings.WriteString("Wrapsmith", "ComponentPalette", "Nowhere");
    settings.WriteInteger("Wrapsmith", "IdentifierCase", 7);
    // Both platforms stored as true select rbBoth.
    settings.WriteBool("Wrapsmith", "GenerateWin32", true);
    settings.WriteBool("Wrapsmith", "GenerateCLR", true);
    // The history is stored as one string; the list then holds two entries, and its text starts as
    // the current working folder.
    settings.WriteString("Wrapsmith", "DirHistory", "/a\\n/b");
  }
  Open();
  EXPECT_EQ(C().coPalette->currentText(), "Oracle Access");
  EXPECT_TRUE(C().rbBoth->isChecked());
  EXPECT_TRUE(C().rbCapitalized->isChecked()) << "an unknown case leaves the default";
  // Options not in the file take their defaults: integers and timestamps on, numbers off, object
  // prefix on.
  EXPECT_TRUE(C().cbUseIntegers->isChecked());
  EXPECT_TRUE(C().cbUseTimeStamps->isChecked());
  EXPECT_FALSE(C().cbUseNumbers->isChecked());
  EXPECT_TRUE(C().cbPrefixObjects->isChecked());
  EXPECT_EQ(C().edImageDir->text(), "Images");
  EXPECT_EQ(C().coDirectory->count(), 2);
  EXPECT_EQ(C().coDirectory->currentText().toStdString(), std::filesystem::current_path().string());
  EXPECT_FALSE(C().cbAddToProject->isEnabled()) << "no project open";
}

TEST_F(PackageWizardTest, CloseAsksOnlyAfterTheConnectionPageAndBeforeGenerating) {
  Open();
  Click(C().btNext);
  // Escape on the connection page closes the form without asking.
  QTest::keyClick(form.get(), Qt::Key_Escape);
  EXPECT_FALSE(form->isVisible()) << "closes at once before the connection was left";
  EXPECT_TRUE(prompter.shown.empty());

  Open();
  ToPackages();
  Click(C().btPrev);
  Click(C().btPrev);
  // The first answer, No, keeps the dialog open; Cancel asks again, and Yes closes it as rejected.
  prompter.answers = {false, true};
  QTest::keyClick(form.get(), Qt::Key_Escape);
  EXPECT_TRUE(form->isVisible());
  Click(C().btCancel);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(form->result(), QDialog::Rejected);
  EXPECT_THAT(prompter.shown, ElementsAre("ask: Do you really want to close Wrapsmith?",
                                          "ask: Do you really want to close Wrapsmith?"));
}

TEST_F(PackageWizardTest, RepeatKeepsTheConnectionTheTreeAndAddsTheSecondUnitOnce) {
  const std::filesystem::path project = temp / "Demo.dpr";
  testing_support::WriteTextFile(project, "program Demo;\r\nuses\r\n  Main in 'Main.pas';\r\nbegin\r\nend.\r\n");
  testing_support::WriteTextFile(temp / "Main.pas", "unit Main;\r\ninterface\r\nimplementation\r\nend.\r\n");
  // Opening a project makes its folder the default output folder and enables adding to the
  // project.
  ASSERT_TRUE(ide.OpenProject(project.string(), true));
  Open();
  EXPECT_EQ(C().coDirectory->currentText().toStdString(), temp.path().string());
  ASSERT_TRUE(C().cbAddToProject->isEnabled());
  C().cbAddToProject->setChecked(true);
  ToPackages();
  ToFiles({"DEPT_PKG"});
  Click(C().btGenerate);
  ASSERT_EQ(form->StepIndex(), 5) << testing::PrintToString(prompter.shown);

  // Repeat goes back to step 1 still connected, and the tree keeps its checks.
  Click(C().btRepeat);
  EXPECT_EQ(form->StepIndex(), 1);
  EXPECT_TRUE(form->Session().Connected());
  Click(C().btNext);
  EXPECT_EQ(form->StepIndex(), 2);
  EXPECT_EQ(TPackageTree::State(Node("DEPT_PKG")), wrapsmith::ui::kStateChecked) << "the tree was not reloaded";
  Click(C().btNext);
  Click(C().btNext);
  // DeptPkg.pas now exists, so the replace question is answered Yes.
  prompter.answers = {true};
  Click(C().btGenerate);
  ASSERT_EQ(form->StepIndex(), 5);
  // The list of generated files holds the units of both runs.
  ASSERT_EQ(form->GeneratedFiles().size(), 2u);
  EXPECT_TRUE(ide.ReloadedFiles().empty()) << "nothing goes to the IDE while the dialog is open";

  // Accepting and destroying the form passes the files to the IDE; the unit appears in the project
  // once, although it was generated twice.
  form->done(QDialog::Accepted);
  form.reset();
  const std::string unit = (temp / "out" / "DeptPkg.pas").string();
  ota::IOTAProject* current = ide::TIDEUtils::GetCurrentProject();
  ASSERT_NE(current, nullptr);
  int listed = 0;
  for (int i = 0; i < current->GetModuleCount(); ++i) listed += current->GetModule(i)->FileName() == unit ? 1 : 0;
  EXPECT_EQ(listed, 1);
}

TEST_F(PackageWizardTest, BrowseTakesTheChosenFolderAndKeepsTheTextWhenCancelled) {
  Open();
  ToPackages();
  ToFiles({"EMP_PKG"});
  // With no folder chosen the text stays as it was.
  Click(C().btBrowseDir);
  EXPECT_EQ(C().coDirectory->currentText().toStdString(), (temp / "out").string());
  prompter.chosen = "/srv/units";
  Click(C().btBrowseDir);
  EXPECT_EQ(C().coDirectory->currentText(), "/srv/units");
  // Both times the chooser starts from the current text, which the cancelled first call left
  // unchanged.
  EXPECT_THAT(prompter.shown, ElementsAre("choose folder from: " + (temp / "out").string(),
                                          "choose folder from: " + (temp / "out").string()));
}

TEST(WizardPictures, EveryImageOfTheTreeIsDrawn) {
  // Tree images 0 to 9 must each have at least one pixel that is not fully transparent.
  for (int index = 0; index <= 9; ++index) {
    const QImage image = wrapsmith::ui::TreeImagePixmap(index).toImage();
    bool drawn = false;
    // The scan stops at the first drawn pixel.
    for (int y = 0; y < image.height() && !drawn; ++y) {
      for (int x = 0; x < image.width() && !drawn; ++x) drawn = qAlpha(image.pixel(x, y)) != 0;
    }
    EXPECT_TRUE(drawn) << index;
  }
}

}  // namespace
