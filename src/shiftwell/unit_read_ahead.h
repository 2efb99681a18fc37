#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "shiftwell/source_rewriter.h"

namespace shiftwell {

// A unit of the run's list as read (and, for a source the class table may change,
// rewritten) ahead of the run.
struct TPreparedUnit {
  std::string file;                                // the unit's file as found on disk
  std::string bytes;                               // its contents
  std::optional<TSourceRewriter::Result> rewrite;  // a source the class table may change
  std::vector<std::string> forms;                  // the form files its directives name
  std::exception_ptr error;                        // reading or rewriting failed: raised when the run comes to it
};

// Reads and prepares the units of a list on a thread of its own, a few units ahead of
// the run that takes them in list order, so that reading and scanning the next units
// overlap with writing the last ones.
class TUnitReadAhead {
 public:
  using Prepare = std::function<TPreparedUnit(const std::string& unit)>;

  // `prepare` runs on the read-ahead thread; it must not raise.
  TUnitReadAhead(std::vector<std::string> units, Prepare prepare, std::size_t window = 8);
  ~TUnitReadAhead();
  TUnitReadAhead(const TUnitReadAhead&) = delete;
  TUnitReadAhead& operator=(const TUnitReadAhead&) = delete;

  std::size_t Count() const { return units_.size(); }
  // The prepared unit `index`, waiting for it; each is taken once, in list order.
  TPreparedUnit Take(std::size_t index);

 private:
  void ReadAhead();

  const std::vector<std::string> units_;
  const Prepare prepare_;
  const std::size_t window_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::size_t, TPreparedUnit> ready_;
  std::size_t taken_ = 0;  // units taken so far
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace shiftwell
