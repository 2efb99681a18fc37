// The generator add-in's entry point, which the IDE calls when it loads the library.
#include <memory>

#include "ide/init_wizard.h"
#include "platform/os/shared_library.h"
#include "platform/ota/ota.h"
#include "wrapsmith/package_expert.h"
#include "wrapsmith/ui/package_wizard_form.h"

namespace {

wrapsmith::TPackageExpert* g_expert = nullptr;  // held by the IDE, which frees it

}  // namespace

extern "C" VELMORA_EXPORT bool INITWIZARD0001(ota::IBorlandIDEServices* services,
                                              ota::TWizardRegisterProc register_proc,
                                              ota::TWizardTerminateProc* /*terminate*/) {
  return ide::InitWizard(services, register_proc, [] {
    auto expert = std::make_unique<wrapsmith::TPackageExpert>(&wrapsmith::ui::TPackageWizardForm::Create);
    g_expert = expert.get();
    return expert;
  });
}
