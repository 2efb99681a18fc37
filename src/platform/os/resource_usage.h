#pragma once

#include <cstdint>

namespace os {

// The most memory the process has held in RAM so far, in bytes (its peak resident set;
// its peak working set on Windows).
std::uint64_t PeakResidentBytes();

}  // namespace os
