/*
 * Ends the process through TerminateProcess with kKilledExitCode; no cleanup runs.
 */
#include <cstdlib>

#include "platform/os/process.h"
#include "platform/os/process_end.h"
#include "platform/os/win32_support.h"

namespace os {

void KillCurrentProcess() {
  ::TerminateProcess(::GetCurrentProcess(), kKilledExitCode);
  std::abort();  // not reached
}

}  // namespace os
