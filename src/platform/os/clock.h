#pragma once

#include <ctime>

namespace os {

// The broken-down local time of `time`, in the system's time zone.
std::tm LocalTime(std::time_t time);

}  // namespace os
