// The generator add-in's entry point, which the IDE calls when it loads the library.
#include <exception>
#include <memory>

#include "platform/ota/ota.h"
#include "wrapsmith/package_expert.h"
#include "wrapsmith/ui/package_wizard_form.h"

namespace {

wrapsmith::TPackageExpert* g_expert = nullptr;  // held by the IDE, which frees it

}  // namespace

extern "C" __attribute__((visibility("default"))) bool INITWIZARD0001(ota::IBorlandIDEServices* services,
                                                                      ota::TWizardRegisterProc register_proc,
                                                                      ota::TWizardTerminateProc* /*terminate*/) {
  try {
    if (!ota::BorlandIDEServices()) ota::SetBorlandIDEServices(services);
    auto expert = std::make_unique<wrapsmith::TPackageExpert>(&wrapsmith::ui::TPackageWizardForm::Create);
    g_expert = expert.get();
    register_proc(std::move(expert));
  } catch (const std::exception& e) {
    if (services) services->HandleException(e.what());
  }
  return true;
}
