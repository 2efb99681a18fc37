/*
 * Installs the Wrapsmith item in the Tarnkit menu when the expert is built and runs the package
 * wizard from it; the menu action captures this and calls ExecuteWizard on this expert object.
 */
#include "wrapsmith/package_expert.h"

#include "ide/ide_utils.h"
#include "platform/rtl/prompter.h"
#include "platform/tarnkit/tarnkit_menu.h"
#include "wrapsmith/messages.h"

namespace wrapsmith {

TPackageExpert::TPackageExpert(TPackageWizardClass wizard_class) : wizard_class_(std::move(wizard_class)) {
  ide::TIDEUtils::InstallMenuItem(tarnkit::Menu(), LoadMessage(kMsgWrapsmith) + "...", LoadMessage(kMsgExpertItemName),
                                  [this] { ExecuteWizard(); });
}

std::string TPackageExpert::GetIDString() const { return LoadMessage(kMsgIdString); }

std::string TPackageExpert::GetName() const { return LoadMessage(kMsgWrapsmith); }

void TPackageExpert::ExecuteWizard() {
  // Without a dialog factory, an information message is shown if the IDE services are present.
  if (!wizard_class_) {
    if (ota::IBorlandIDEServices* services = ota::BorlandIDEServices()) {
      services->Application().ShowInformation(GetName(), "The package wizard dialog is not part of this build.");
    }
    return;
  }
  const std::unique_ptr<TPackageWizard> form = wizard_class_();
  form->ShowModal();
}

}  // namespace wrapsmith
