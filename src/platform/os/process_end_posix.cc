#include <signal.h>

#include <cstdlib>

#include "platform/os/process_end.h"

namespace os {

void KillCurrentProcess() {
  ::raise(SIGKILL);
  std::abort();  // not reached: SIGKILL cannot be caught
}

}  // namespace os
