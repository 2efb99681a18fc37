#pragma once

namespace os {

// Ends the process at once, as a power cut or `kill -9` would: no destructor, handler or
// buffer flush runs. For tests of what an interrupted run leaves behind.
[[noreturn]] void KillCurrentProcess();

}  // namespace os
