// The migration add-in's entry point, which the IDE calls when it loads the library. The
// shipped options and replacer live as long as the library.
#include <QApplication>
#include <memory>
#include <stdexcept>

#include "ide/application_prompter.h"
#include "ide/init_wizard.h"
#include "platform/os/shared_library.h"
#include "platform/ota/ota.h"
#include "platform/rtl/reg_ini_file.h"
#include "platform/tarnkit/tarnkit_menu.h"
#include "shiftwell/replace_expert.h"
#include "shiftwell/tarn_replacer.h"
#include "shiftwell/ui/dialog_prompter.h"
#include "shiftwell/ui/tarn_wizard.h"

namespace {

ide::TApplicationPrompter g_application;
// The save warning and the pickers are the add-in's own dialogs; messages are the IDE's.
shiftwell::ui::TDialogPrompter g_dialogs(g_application);
shiftwell::TCompReplaceExpert* g_expert = nullptr;  // held by the IDE, which frees it

std::unique_ptr<shiftwell::TWizardForm> MakeWizardForm() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    throw std::runtime_error("The migration wizard needs a host that shows Qt widgets.");
  }
  return std::make_unique<shiftwell::ui::TTarnWizardForm>(g_dialogs, QApplication::activeWindow());
}

}  // namespace

extern "C" VELMORA_EXPORT bool INITWIZARD0001(ota::IBorlandIDEServices* services,
                                              ota::TWizardRegisterProc register_proc,
                                              ota::TWizardTerminateProc* /*terminate*/) {
  return ide::InitWizard(services, register_proc, [] {
    auto expert = std::make_unique<shiftwell::TCompReplaceExpert>(&shiftwell::TarnReplacer(), g_dialogs,
                                                                  rtl::TRegIniFile::DefaultPath(), "&Tarnkit");
    expert->WizardFormClass = MakeWizardForm;
    expert->InstallMenuItem(tarnkit::Menu());
    g_expert = expert.get();
    return expert;
  });
}
