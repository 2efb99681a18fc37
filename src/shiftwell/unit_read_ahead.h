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

// Reads and prepares the units of a list on threads of their own, a few units ahead of
// the run that takes them in list order, so that reading and scanning the next units
// overlap with writing the last ones, and use every processor.
class TUnitReadAhead {
 public:
  using Prepare = std::function<TPreparedUnit(const std::string& unit)>;

  // `prepare` runs on the read-ahead threads, for several units at once; it must not
  // raise. Without a count of threads, one per processor.
  // At most `window` units, holding at most `budget` bytes (or one unit, however large),
  // wait ready ahead of the run.
  TUnitReadAhead(std::vector<std::string> units, Prepare prepare, std::size_t window = 64,
                 std::size_t budget = std::size_t{32} << 20, unsigned threads = 0);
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
  const std::size_t budget_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::size_t, TPreparedUnit> ready_;
  std::size_t taken_ = 0;  // units taken so far
  std::size_t next_ = 0;   // the next unit to prepare
  std::size_t held_ = 0;   // bytes of the units ready and not taken
  bool stop_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace shiftwell
