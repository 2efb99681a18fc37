#include "wrapsmith/package_expert.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ota/simulated_ide.h"

using testing::ElementsAre;
using wrapsmith::TPackageExpert;
using wrapsmith::TPackageWizard;

namespace {

// A dialog that notes its life in a log and closes at once, or raises.
class LoggedWizard final : public TPackageWizard {
 public:
  LoggedWizard(std::vector<std::string>& log, int number, bool raise) : log_(log), number_(number), raise_(raise) {}
  ~LoggedWizard() override { log_.push_back("freed " + std::to_string(number_)); }
  int ShowModal() override {
    log_.push_back("shown " + std::to_string(number_));
    if (raise_) throw std::runtime_error("the dialog failed");
    return 1;
  }

 private:
  std::vector<std::string>& log_;
  int number_;
  bool raise_;
};

}  // namespace

TEST(PackageExpert, PutsItsItemUnderTheMakersMenuAndNamesItself) {
  ota::TSimulatedIDE ide;
  const TPackageExpert expert(nullptr);
  EXPECT_EQ(expert.GetIDString(), "Velmora.Wrapsmith");
  EXPECT_EQ(expert.GetName(), "Wrapsmith");
  EXPECT_EQ(expert.GetState(), 0u);
  const ota::TMenuItem* maker = ide.GetMainMenu().Find("TarnkitMenu");
  ASSERT_NE(maker, nullptr);
  ASSERT_EQ(maker->Items.size(), 1u);
  EXPECT_EQ(maker->Items[0]->Name, "RPackageExpertItem");
  EXPECT_EQ(maker->Items[0]->Caption, "Wrapsmith...");
  // A second expert in the same IDE would need a second item of the same name.
  EXPECT_THROW(TPackageExpert second(nullptr), std::runtime_error);
}

// Each choice of the menu item makes a new dialog and frees it, also when it raises.
TEST(PackageExpert, EachStartHasItsOwnDialog) {
  ota::TSimulatedIDE ide;
  std::vector<std::string> log;
  int started = 0;
  bool raise = false;
  const TPackageExpert expert([&] { return std::make_unique<LoggedWizard>(log, ++started, raise); });
  const ota::TMenuItem* item = ide.GetMainMenu().Find("RPackageExpertItem");
  item->OnClick();
  item->OnClick();
  raise = true;
  EXPECT_THROW(item->OnClick(), std::runtime_error);
  EXPECT_THAT(log, ElementsAre("shown 1", "freed 1", "shown 2", "freed 2", "shown 3", "freed 3"));
}

TEST(PackageExpert, WithoutADialogTheItemSaysSo) {
  ota::TSimulatedIDE ide;
  TPackageExpert expert(nullptr);
  expert.ExecuteWizard();
  EXPECT_THAT(ide.Messages(), ElementsAre("Wrapsmith: The package wizard dialog is not part of this build."));
}
