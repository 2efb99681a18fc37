// A small add-in for the loader's tests; TEST_ADDIN_KIND picks what its entry point does:
//   1 registers a wizard and puts "Test Add-in..." under Help (its click raises);
//   2 lets an exception leave the entry point;
//   3 reports failure;
//   4 registers a wizard, then raises while installing its menu and hands that to the
//     IDE's exception handler;
//   5 has no entry point.
#include <memory>
#include <stdexcept>

#include "platform/ota/ota.h"

namespace {

int g_live_wizards = 0;
ota::TWizardRegisterProc g_register = nullptr;

class TTestWizard final : public ota::TNotifierObject {
 public:
  TTestWizard() { ++g_live_wizards; }
  ~TTestWizard() override { --g_live_wizards; }
  std::string GetIDString() const override { return "Test.Addin"; }
  std::string GetName() const override { return "Test Add-in"; }
  ota::TWizardStates GetState() const override { return 0; }
  void Execute() override {}
};

[[maybe_unused]] void InstallMenuItem(ota::IBorlandIDEServices& services) {
  auto item = std::make_unique<ota::TMenuItem>();
  item->Name = "TestAddinItem";
  item->Caption = "Test Add-in...";
  item->OnClick = [] { throw std::runtime_error("Test add-in failed."); };
  services.NTAServices().AddActionMenu("HelpMenu", std::move(item), true, true);
}

}  // namespace

// The wizards of this library alive now.
extern "C" __attribute__((visibility("default"))) int TestAddinLiveWizards() { return g_live_wizards; }

// Registers one more wizard through the procedure the entry point was given, after the
// entry point has returned.
extern "C" __attribute__((visibility("default"))) bool TestAddinRegisterLate() {
  return g_register && g_register(std::make_unique<TTestWizard>());
}

#if TEST_ADDIN_KIND != 5
extern "C" __attribute__((visibility("default"))) bool INITWIZARD0001(ota::IBorlandIDEServices* services,
                                                                      ota::TWizardRegisterProc register_proc,
                                                                      ota::TWizardTerminateProc*) {
  g_register = register_proc;
#if TEST_ADDIN_KIND == 1
  try {
    register_proc(std::make_unique<TTestWizard>());
    InstallMenuItem(*services);
  } catch (const std::exception& e) {
    services->HandleException(e.what());
  }
  return true;
#elif TEST_ADDIN_KIND == 2
  (void)services;
  throw std::runtime_error("Cannot reach the menu.");
#elif TEST_ADDIN_KIND == 3
  (void)services;
  return false;
#elif TEST_ADDIN_KIND == 4
  try {
    register_proc(std::make_unique<TTestWizard>());
    throw std::runtime_error("Menu item HelpMenu not found");
  } catch (const std::exception& e) {
    services->HandleException(e.what());
  }
  return true;
#endif
}
#endif
