/*
 * Tests TIDEUtils, whose static calls act on the simulated IDE a test has created and give
 * defaults when no project is open. Project files are parsed for their modules, then saved,
 * reloaded and closed, and menu items are installed under the shared menu that tarnkit::Menu()
 * describes.
 */
#include "ide/ide_utils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ota/simulated_ide.h"
#include "platform/tarnkit/tarnkit_menu.h"
#include "test_support.h"

using ide::TIDEUtils;
using testing::ElementsAre;
using testing_support::PathText;
using testing_support::WriteTextFile;

namespace {

std::vector<std::string> TopLevel(ota::TSimulatedIDE& ide) {
  std::vector<std::string> names;
  for (const auto& item : ide.GetMainMenu().Items) names.push_back(item->Name + ":" + item->Caption);
  return names;
}

}  // namespace

// With an IDE but no project group, the queries return empty values, saving fails, closing
// succeeds, and an out-of-range module index leaves the output string as it was.
TEST(IDEUtils, WithoutAProjectGroup) {
  ota::TSimulatedIDE ide;
  EXPECT_EQ(TIDEUtils::GetProjectGroup(), nullptr);
  EXPECT_EQ(TIDEUtils::GetProjectFileName(), "");
  EXPECT_EQ(TIDEUtils::GetProjectModuleCount(), 0);
  EXPECT_FALSE(TIDEUtils::SaveProject());
  EXPECT_TRUE(TIDEUtils::CloseProjectGroup());
  std::string name = "untouched";
  TIDEUtils::GetProjectModuleFileName(0, name);
  EXPECT_EQ(name, "untouched");
}

TEST(IDEUtils, OutsideAnIDE) {
  EXPECT_EQ(TIDEUtils::GetProjectGroup(), nullptr);
  // With no simulated IDE alive, the group query still returns null, while asking for action
  // services throws.
  EXPECT_THROW(TIDEUtils::GetActionServices(), std::runtime_error);
}

TEST(IDEUtils, ProjectModulesComeFromTheProjectFile) {
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir / "Src/Forms");
  WriteTextFile(dir / "Src/Forms/Main.pas", "");
  WriteTextFile(dir / "Src/util.PAS", "");
  // Only units given with a path in the uses clause count, so Forms is skipped, as are the braced
  // and // comments; the backslash paths, written in another letter case, must resolve to the
  // files on disk.
  WriteTextFile(dir / "App.dpr",
                "program App;\r\n{ uses Fake in 'Fake.pas' }\r\nuses\r\n  Forms,\r\n  Main in 'src\\forms\\main.pas' "
                "{MainForm},\r\n"
                "  // a comment\r\n  Util in 'Src\\Util.pas';\r\n\r\n{$R *.res}\r\nbegin\r\nend.\r\n");
  ota::TSimulatedIDE ide;
  const std::string project = PathText(dir / "App.dpr");
  ASSERT_TRUE(TIDEUtils::OpenProject(project));
  EXPECT_EQ(TIDEUtils::GetProjectFileName(), project);
  ASSERT_EQ(TIDEUtils::GetProjectModuleCount(), 2);
  std::string first, second;
  TIDEUtils::GetProjectModuleFileName(0, first);
  TIDEUtils::GetProjectModuleFileName(1, second);
  // The files on disk, whatever case the system's names are given in.
  EXPECT_TRUE(testing_support::SameFile(first, PathText(dir / "Src/Forms/Main.pas"))) << first;
  EXPECT_TRUE(testing_support::SameFile(second, PathText(dir / "Src/util.PAS"))) << second;
  EXPECT_TRUE(TIDEUtils::SaveProject());
  // ReloadFile refuses a file that is not open and succeeds once OpenFile has opened it.
  EXPECT_FALSE(TIDEUtils::ReloadFile(first));
  TIDEUtils::OpenFile(first);
  EXPECT_TRUE(TIDEUtils::ReloadFile(first));
  EXPECT_TRUE(TIDEUtils::CloseProjectGroup());
  EXPECT_EQ(TIDEUtils::GetProjectFileName(), "");
}

TEST(IDEUtils, BothAddInsShareTheMakersMenu) {
  ota::TSimulatedIDE ide;
  const tarnkit::TMenuDescriptor& menu = tarnkit::Menu();
  TIDEUtils::InstallMenuItem(menu, "&BDE Migration Wizard...", "RExpertItemBDETarnkit", [] {});
  TIDEUtils::InstallMenuItem(menu, "Wrapsmith...", "RPackageExpertItem", [] {});
  // The two installs share one menu, placed before Help, with its items in install order.
  EXPECT_THAT(TopLevel(ide), ElementsAre("FileMenu:&File", "EditMenu:&Edit", "ToolsMenu:&Tools", "TarnkitMenu:&Tarnkit",
                                         "HelpMenu:&Help"));
  const ota::TMenuItem* maker = ide.GetMainMenu().Find("TarnkitMenu");
  ASSERT_EQ(maker->Items.size(), 2u);
  EXPECT_EQ(maker->Items[0]->Name, "RExpertItemBDETarnkit");
  EXPECT_EQ(maker->Items[1]->Caption, "Wrapsmith...");
}

TEST(IDEUtils, ACaptionClashTakesTheAlternativeCaption) {
  ota::TSimulatedIDE ide;
  // Items[1] is the Edit menu; its caption TARN&KIT differs from the shared menu's own only in
  // letter case and in where the '&' sits, yet it counts as a clash.
  ide.GetMainMenu().Items[1]->Caption = "TARN&KIT";
  TIDEUtils::InstallMenuItem(tarnkit::Menu(), "Wrapsmith...", "RPackageExpertItem", nullptr);
  EXPECT_EQ(ide.GetMainMenu().Find("TarnkitMenu")->Caption, tarnkit::Menu().MenuAltCaption);
}
