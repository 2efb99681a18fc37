/*
 * Tests TMainWindow, the Qt window over a simulated IDE; the fixture builds the IDE, an add-in
 * loader and the window, with a prompter that records message boxes instead of showing them. Tests
 * change the IDE through the loader or its own calls, let queued Qt events run with Settle, then
 * compare the window's widgets with the IDE's state. Menus are compared as text: the IDE's
 * TMenuItem tree and the QMenuBar's action tree are both rendered in the same
 * caption{name}(children) form.
 */
#include "host/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "host/addin_loader.h"
#include "platform/ota/simulated_ide.h"
#include "platform/rtl/prompter.h"
#include "test_support.h"

namespace host {
namespace {

using testing_support::TempDir;
using testing_support::WriteTextFile;

// The application's message boxes, noted instead of shown.
class TRecordingPrompter final : public rtl::Prompter {
 public:
  void ShowError(const std::string& caption, const std::string& text) override {
    shown.push_back("error " + caption + ": " + text);
  }
  void ShowInformation(const std::string& caption, const std::string& text) override {
    shown.push_back("information " + caption + ": " + text);
  }
  bool AskYesNo(const std::string& caption, const std::string& text) override {
    shown.push_back("question " + caption + ": " + text);
    // Declines every question, so a test never takes the path a yes would lead to.
    return false;
  }
  std::vector<std::string> shown;
};

// The QApplication is made on first use and never deleted, so every fixture in the process shares
// it; argc and argv are static because Qt requires them to stay valid for the application's life.
QApplication& App() {
  static int argc = 1;
  static char name[] = "main_window_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// The menu tree as "caption{name}(children)" text, from the IDE's items and from Qt's.
std::string Describe(const ota::TMenuItem& item) {
  std::string text = item.Caption + "{" + item.Name + "}";
  if (item.Items.empty()) return text;
  text += "(";
  // Children are joined by spaces with none after the last, so an item with two children renders
  // as caption{name}(a b).
  for (const auto& child : item.Items) text += Describe(*child) + (child == item.Items.back() ? "" : " ");
  return text + ")";
}

std::string Describe(const QAction& action) {
  std::string text = action.text().toStdString() + "{" + action.objectName().toStdString() + "}";
  const QMenu* menu = action.menu();
  // A submenu with no actions renders as a leaf, like an IDE item with no children, so the two
  // renderings can compare equal.
  if (!menu || menu->actions().isEmpty()) return text;
  text += "(";
  const QList<QAction*> actions = menu->actions();
  for (QAction* child : actions) text += Describe(*child) + (child == actions.back() ? "" : " ");
  return text + ")";
}

std::vector<std::string> TopLevel(const ota::TMenuItem& main_menu) {
  std::vector<std::string> items;
  for (const auto& item : main_menu.Items) items.push_back(Describe(*item));
  return items;
}

std::vector<std::string> TopLevel(QMenuBar& bar) {
  std::vector<std::string> items;
  for (QAction* action : bar.actions()) items.push_back(Describe(*action));
  return items;
}

// Texts of a tree as "parent>child" paths, depth first.
void Paths(const QTreeWidgetItem& item, const std::string& prefix, std::vector<std::string>& paths) {
  const std::string path = prefix + item.text(0).toStdString();
  paths.push_back(path);
  for (int i = 0; i < item.childCount(); ++i) Paths(*item.child(i), path + ">", paths);
}

class MainWindowTest : public testing::Test {
 protected:
  // The window takes the prompter by pointer, and the loader and the window are bound to the same
  // simulated IDE.
  MainWindowTest() : loader(ide), window(ide, &prompter) {}

  void Load(const std::string& library) {
    std::string error;
    EXPECT_TRUE(loader.Load(library, &error)) << error;
  }

  // What the event loop does once control returns to it: a queued click, then the
  // refresh it asks for.
  static void Settle() {
    for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
  }

  QAction* MenuAction(const std::string& name) {
    return window.menuBar()->findChild<QAction*>(QString::fromStdString(name));
  }

  std::vector<std::string> TreePaths() {
    std::vector<std::string> paths;
    for (int i = 0; i < window.ProjectTree()->topLevelItemCount(); ++i)
      Paths(*window.ProjectTree()->topLevelItem(i), "", paths);
    return paths;
  }

  std::vector<std::string> MessageLines() {
    std::vector<std::string> lines;
    for (int i = 0; i < window.MessageView()->count(); ++i)
      lines.push_back(window.MessageView()->item(i)->text().toStdString());
    return lines;
  }

  // Members are built in declaration order, so the application exists first, then the IDE that the
  // loader and window reference; destruction runs in reverse, removing the window before the IDE.
  QApplication& app = App();  // before any widget
  ota::TSimulatedIDE ide;
  TAddinLoader loader;
  TRecordingPrompter prompter;
  TMainWindow window;
};

TEST_F(MainWindowTest, TheMenuBarMirrorsTheMenuTreeWithTheHostsFileItems) {
  Load(TEST_ADDIN_MENU);
  Settle();
  EXPECT_EQ(TopLevel(*window.menuBar()), TopLevel(ide.GetMainMenu()));
  // Because the bar must equal the IDE's tree, the host's Open Project and Exit items are part of
  // the IDE's File menu, and the add-in's item sits under Help.
  EXPECT_EQ(TopLevel(*window.menuBar()),
            (std::vector<std::string>{"&File{FileMenu}(&Open Project...{FileOpenProjectItem} E&xit{FileExitItem})",
                                      "&Edit{EditMenu}", "&Tools{ToolsMenu}",
                                      "&Help{HelpMenu}(Test Add-in...{TestAddinItem})"}));
}

TEST_F(MainWindowTest, TheMakersMenuOfBothAddinsIsInTheMenuBarBeforeHelp) {
  Load(SHIFTWELL_ADDIN);
  Load(WRAPSMITH_ADDIN);
  Settle();
  const std::vector<std::string> bar = TopLevel(*window.menuBar());
  EXPECT_EQ(bar, TopLevel(ide.GetMainMenu()));
  ASSERT_EQ(bar.size(), 5u);
  EXPECT_EQ(bar[3],
            "&Tarnkit{TarnkitMenu}(&BDE Migration Wizard...{RExpertItemBDETarnkit} Wrapsmith...{RPackageExpertItem})");
  EXPECT_EQ(window.TopLevelMenu("TarnkitMenu"), MenuAction("TarnkitMenu")->menu());
}

TEST_F(MainWindowTest, AnExceptionFromAMenuClickIsShownAndTheWindowLivesOn) {
  Load(TEST_ADDIN_MENU);
  Settle();
  // Two clicks show that the window survives the first: each raised exception gives one error box
  // and adds one Exception: line to the message view.
  for (int click = 0; click < 2; ++click) {
    QAction* action = MenuAction("TestAddinItem");
    ASSERT_NE(action, nullptr);
    action->trigger();
    Settle();
  }
  EXPECT_EQ(prompter.shown, (std::vector<std::string>(2, "error Error: Test add-in failed.")));
  const std::vector<std::string> lines = MessageLines();
  // Only the last two lines are compared, so any earlier lines stay out of the check.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
            std::vector<std::string>(2, "Exception: Test add-in failed."));
}

TEST_F(MainWindowTest, OpeningTheSampleProjectShowsItsModules) {
  window.OpenProject(VELMORA_SOURCE_DIR "/samples/bde_project/Inventory.dpr");
  Settle();
  // The tree nests the project group, the project and its three units, and the title names the
  // project file.
  EXPECT_EQ(TreePaths(), (std::vector<std::string>{
                             "ProjectGroup1",
                             "ProjectGroup1>Inventory.dpr",
                             "ProjectGroup1>Inventory.dpr>Main.pas",
                             "ProjectGroup1>Inventory.dpr>DataMod.pas",
                             "ProjectGroup1>Inventory.dpr>Reports.pas",
                         }));
  EXPECT_EQ(window.windowTitle().toStdString(), "Velmora IDE - Inventory.dpr");
}

TEST_F(MainWindowTest, AProjectThatCannotBeReadIsShownAndNothingIsOpen) {
  window.OpenProject("/nonexistent/Gone.dpr");
  Settle();
  // A project that cannot be read gives exactly one error box, whose text contains the path, and
  // leaves the tree empty.
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_NE(prompter.shown[0].find("/nonexistent/Gone.dpr"), std::string::npos) << prompter.shown[0];
  EXPECT_TRUE(TreePaths().empty());
}

TEST_F(MainWindowTest, OpenFilesAreTabsThatShowTheTextAfterAReload) {
  TempDir dir;
  const std::string unit = (dir / "Unit1.pas").string();
  WriteTextFile(unit, "unit Unit1;\r\n\r\ninterface\r\n");
  ide.OpenFile(unit);
  Settle();
  ASSERT_EQ(window.EditorTabs()->count(), 1);
  EXPECT_EQ(window.EditorTabs()->tabText(0).toStdString(), "Unit1.pas");
  auto* view = qobject_cast<QPlainTextEdit*>(window.EditorTabs()->widget(0));
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isReadOnly());
  // The read-only view shows CRLF line ends as plain newlines, so the three-line file becomes
  // three lines ending in \n.
  EXPECT_EQ(view->toPlainText().toStdString(), "unit Unit1;\n\ninterface\n");

  WriteTextFile(unit, "unit Unit1; { caf\xE9 }\r\n");
  ide.ReloadFile(unit);
  Settle();
  // After the reload the same view shows the new text, and the lone byte 0xE9, which is not valid
  // UTF-8, arrives as the UTF-8 pair C3 A9, so this file was read as Latin-1.
  EXPECT_EQ(view->toPlainText().toStdString(), "unit Unit1; { caf\xC3\xA9 }\n");
}

}  // namespace
}  // namespace host
