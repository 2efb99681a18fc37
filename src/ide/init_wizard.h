#pragma once

#include <functional>
#include <memory>

#include "platform/ota/ota.h"

namespace ide {

// The body of an add-in's INITWIZARD0001: the add-in takes the IDE's services when it
// has none yet, makes its expert and hands it to the IDE's registration procedure. An
// exception goes to the application's handler, which shows it. True in every case.
bool InitWizard(ota::IBorlandIDEServices* services, ota::TWizardRegisterProc register_proc,
                const std::function<std::unique_ptr<ota::IOTAWizard>()>& make_expert);

}  // namespace ide
