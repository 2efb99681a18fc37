/*
 * Implements InitWizard. It installs the given IDE services only when none are set yet, then
 * registers the expert that the factory makes. Any std::exception from either step goes to those
 * services' handler.
 */
#include "ide/init_wizard.h"

#include <exception>

namespace ide {

bool InitWizard(ota::IBorlandIDEServices* services, ota::TWizardRegisterProc register_proc,
                const std::function<std::unique_ptr<ota::IOTAWizard>()>& make_expert) {
  try {
    if (!ota::BorlandIDEServices()) ota::SetBorlandIDEServices(services);
    register_proc(make_expert());
  } catch (const std::exception& e) {
    if (services) services->HandleException(e.what());
  }
  return true;
}

}  // namespace ide
