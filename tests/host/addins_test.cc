// The two shipped add-ins loaded into the simulated IDE. An add-in keeps the services of
// the first IDE that loaded it for as long as it stays loaded, so each case needs a
// process of its own: ctest runs every case alone.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "host/addin_loader.h"
#include "platform/ota/simulated_ide.h"

namespace host {
namespace {

// "caption{name}" of each item of a menu.
std::vector<std::string> Items(const ota::TMenuItem& menu) {
  std::vector<std::string> items;
  for (const auto& item : menu.Items) items.push_back(item->Caption + "{" + item->Name + "}");
  return items;
}

std::vector<std::string> WizardIds(const TAddinLoader& loader) {
  std::vector<std::string> ids;
  for (const auto& wizard : loader.Wizards()) ids.push_back(wizard->GetIDString() + " " + wizard->GetName());
  return ids;
}

class AddinsTest : public testing::Test {
 protected:
  void Load(const std::string& library) {
    std::string error;
    EXPECT_TRUE(loader.Load(library, &error)) << error;
  }
  const ota::TMenuItem* MakersMenu() { return ide.GetMainMenu().Find("TarnkitMenu"); }

  ota::TSimulatedIDE ide;
  TAddinLoader loader{ide};
};

const std::string kWrapsmithItem = "Wrapsmith...{RPackageExpertItem}";
const std::string kShiftwellItem = "&BDE Migration Wizard...{RExpertItemBDETarnkit}";
const std::string kWrapsmithWizard = "Velmora.Wrapsmith Wrapsmith";
const std::string kShiftwellWizard = "Velmora.BDEMigrationWizard.Tarnkit BDE Migration Wizard";

TEST_F(AddinsTest, WrapsmithThenShiftwellShareOneMakersMenuBeforeHelp) {
  Load(WRAPSMITH_ADDIN);
  Load(SHIFTWELL_ADDIN);
  EXPECT_EQ(Items(ide.GetMainMenu()),
            (std::vector<std::string>{"&File{FileMenu}", "&Edit{EditMenu}", "&Tools{ToolsMenu}",
                                      "&Tarnkit{TarnkitMenu}", "&Help{HelpMenu}"}));
  EXPECT_EQ(Items(*MakersMenu()), (std::vector<std::string>{kWrapsmithItem, kShiftwellItem}));
  EXPECT_EQ(WizardIds(loader), (std::vector<std::string>{kWrapsmithWizard, kShiftwellWizard}));
  EXPECT_TRUE(ide.Messages().empty());
}

TEST_F(AddinsTest, ShiftwellThenWrapsmithShareOneMakersMenuBeforeHelp) {
  Load(SHIFTWELL_ADDIN);
  Load(WRAPSMITH_ADDIN);
  EXPECT_EQ(Items(ide.GetMainMenu()),
            (std::vector<std::string>{"&File{FileMenu}", "&Edit{EditMenu}", "&Tools{ToolsMenu}",
                                      "&Tarnkit{TarnkitMenu}", "&Help{HelpMenu}"}));
  EXPECT_EQ(Items(*MakersMenu()), (std::vector<std::string>{kShiftwellItem, kWrapsmithItem}));
  EXPECT_EQ(WizardIds(loader), (std::vector<std::string>{kShiftwellWizard, kWrapsmithWizard}));
  EXPECT_TRUE(ide.Messages().empty());
}

TEST_F(AddinsTest, AnotherMenuCaptionedTarnkitMakesTheMakersMenuTakeTheAlternativeCaption) {
  auto other = std::make_unique<ota::TMenuItem>();
  other->Name = "OtherVendorMenu";
  other->Caption = "TARN&KIT";
  ide.AddActionMenu("HelpMenu", std::move(other), false, false);
  Load(SHIFTWELL_ADDIN);
  Load(WRAPSMITH_ADDIN);
  EXPECT_EQ(Items(ide.GetMainMenu()),
            (std::vector<std::string>{"&File{FileMenu}", "&Edit{EditMenu}", "&Tools{ToolsMenu}",
                                      "TARN&KIT{OtherVendorMenu}", "Tarnkit &Oracle{TarnkitMenu}", "&Help{HelpMenu}"}));
  EXPECT_EQ(Items(*MakersMenu()), (std::vector<std::string>{kShiftwellItem, kWrapsmithItem}));
}

struct SecondLoad {
  const char* name;
  std::string library;
  std::string item;
  std::string wizard;
};

// Names the case in test listings.
void PrintTo(const SecondLoad& load, std::ostream* os) { *os << load.name; }

class AddinLoadedTwiceTest : public AddinsTest, public testing::WithParamInterface<SecondLoad> {};

// The second registration's menu item has the name of the first: the add-in's entry
// point hands that failure to the IDE, which shows it, and still reports success.
TEST_P(AddinLoadedTwiceTest, TheSecondRegistrationFailsVisiblyAndTheIDEGoesOn) {
  Load(GetParam().library);
  Load(GetParam().library);
  EXPECT_EQ(ide.Messages(),
            std::vector<std::string>{"Exception: A component named " + GetParam().item + " already exists."});
  EXPECT_EQ(Items(*MakersMenu()).size(), 1u);
  EXPECT_EQ(WizardIds(loader), std::vector<std::string>{GetParam().wizard});
}

INSTANTIATE_TEST_SUITE_P(
    Addins, AddinLoadedTwiceTest,
    testing::Values(SecondLoad{"Wrapsmith", WRAPSMITH_ADDIN, "RPackageExpertItem", kWrapsmithWizard},
                    SecondLoad{"Shiftwell", SHIFTWELL_ADDIN, "RExpertItemBDETarnkit", kShiftwellWizard}),
    [](const testing::TestParamInfo<SecondLoad>& info) { return info.param.name; });

}  // namespace
}  // namespace host
