/*
 * The POSIX LocalTime uses the reentrant localtime_r, which fills a tm that the caller owns.
 */
#include <time.h>

#include "platform/os/clock.h"

namespace os {

std::tm LocalTime(std::time_t time) {
  std::tm local{};
  ::localtime_r(&time, &local);
  return local;
}

}  // namespace os
