/*
 * Reads the peak working set through the process status API and reports 0 when the query fails.
 */
#include <windows.h>
// psapi.h needs windows.h first.
#include <psapi.h>

#include "platform/os/resource_usage.h"

namespace os {

std::uint64_t PeakResidentBytes() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!::K32GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters)) return 0;
  return counters.PeakWorkingSetSize;
}

}  // namespace os
