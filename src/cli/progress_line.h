#pragma once

#include <cstddef>
#include <iosfwd>
#include <string_view>

namespace cli {

// The line on standard error that shows which item a run is at, "[3/12] Main.pas",
// rewritten in place as the run goes on, and cleared before any other line is written.
class TProgressLine {
 public:
  // Whether progress can be shown on `err`: it is the process's standard error and that
  // is a terminal.
  static bool CanShowOn(const std::ostream& err);

  // A line that shows progress on `err` only when `enabled`.
  TProgressLine(std::ostream& err, bool enabled);
  ~TProgressLine();  // clears the line
  TProgressLine(const TProgressLine&) = delete;
  TProgressLine& operator=(const TProgressLine&) = delete;

  bool Enabled() const { return enabled_; }
  // Shows item `index` (from 0) of `count`, named `name`, in place of what was shown.
  void Show(std::size_t index, std::size_t count, std::string_view name);
  // Clears the line when something is shown on it.
  void Clear();

 private:
  std::ostream& err_;
  bool enabled_;
  bool shown_ = false;
};

}  // namespace cli
