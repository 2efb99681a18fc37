#include "shiftwell/unit_read_ahead.h"

#include <utility>

#include "platform/rtl/assertion.h"

namespace shiftwell {

TUnitReadAhead::TUnitReadAhead(std::vector<std::string> units, Prepare prepare, std::size_t window)
    : units_(std::move(units)), prepare_(std::move(prepare)), window_(window), thread_([this] { ReadAhead(); }) {}

TUnitReadAhead::~TUnitReadAhead() {
  {
    const std::lock_guard lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void TUnitReadAhead::ReadAhead() {
  for (std::size_t next = 0; next < units_.size(); ++next) {
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [&] { return stop_ || next < taken_ + window_; });
      if (stop_) return;
    }
    TPreparedUnit unit = prepare_(units_[next]);
    {
      const std::lock_guard lock(mutex_);
      ready_.emplace(next, std::move(unit));
    }
    changed_.notify_all();
  }
}

TPreparedUnit TUnitReadAhead::Take(std::size_t index) {
  std::unique_lock lock(mutex_);
  rtl::Assert(index == taken_ && index < units_.size(), "read-ahead units are taken once, in order");
  changed_.wait(lock, [&] { return ready_.count(index) != 0; });
  TPreparedUnit unit = std::move(ready_.at(index));
  ready_.erase(index);
  ++taken_;
  lock.unlock();
  changed_.notify_all();
  return unit;
}

}  // namespace shiftwell
