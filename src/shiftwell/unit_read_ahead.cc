/*
 * Workers claim list indices under one mutex, run prepare outside it, and park each result in
 * ready_ under its index; Take hands them out in order. One condition variable is notified after
 * every result, take and stop, and each wait rechecks its own predicate.
 */
#include "shiftwell/unit_read_ahead.h"

#include <algorithm>
#include <utility>

#include "platform/rtl/assertion.h"

namespace shiftwell {
namespace {

std::size_t SizeOf(const TPreparedUnit& unit) {
  // The size charged to the budget: the contents plus any rewritten text; form names are not
  // counted.
  return unit.bytes.size() + (unit.rewrite ? unit.rewrite->text.size() : 0);
}

}  // namespace

TUnitReadAhead::TUnitReadAhead(std::vector<std::string> units, Prepare prepare, std::size_t window, std::size_t budget,
                               unsigned threads)
    : units_(std::move(units)), prepare_(std::move(prepare)), window_(window), budget_(budget) {
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
  // No more threads than units.
  for (unsigned t = 0; t < threads && t < units_.size(); ++t) threads_.emplace_back([this] { ReadAhead(); });
}

TUnitReadAhead::~TUnitReadAhead() {
  {
    const std::lock_guard lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void TUnitReadAhead::ReadAhead() {
  while (true) {
    std::size_t index = 0;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [&] {
        // With window 64 and taken_ 10, indices up to 73 may be claimed. The next_ == taken_ case
        // lets the unit the run waits for be prepared even over budget, so Take cannot wait
        // forever.
        return stop_ || next_ >= units_.size() || (next_ < taken_ + window_ && (held_ < budget_ || next_ == taken_));
      });
      if (stop_ || next_ >= units_.size()) return;
      index = next_++;
    }
    TPreparedUnit unit = prepare_(units_[index]);
    {
      const std::lock_guard lock(mutex_);
      held_ += SizeOf(unit);
      ready_.emplace(index, std::move(unit));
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
  held_ -= SizeOf(unit);
  ++taken_;
  // Unlocked first, so woken workers need not wait for this mutex.
  lock.unlock();
  changed_.notify_all();
  return unit;
}

}  // namespace shiftwell
