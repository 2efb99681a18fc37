/*
 * The Windows LocalTime uses localtime_s, whose arguments come in the reverse order of
 * localtime_r's.
 */
#include <time.h>

#include "platform/os/clock.h"

namespace os {

std::tm LocalTime(std::time_t time) {
  std::tm local{};
  ::localtime_s(&local, &time);
  return local;
}

}  // namespace os
