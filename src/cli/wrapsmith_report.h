#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

#include "cli/progress_line.h"
#include "wrapsmith/generation_callbacks.h"

namespace cli {

// Reports a generation run on standard error: unreadable subprograms and warnings as
// lines of their own and, when asked, the subprogram being read on one line that
// changes as the run goes on and is cleared at the end.
class TerminalReport {
 public:
  TerminalReport(std::ostream& err, bool show_progress);
  ~TerminalReport();
  TerminalReport(const TerminalReport&) = delete;
  TerminalReport& operator=(const TerminalReport&) = delete;

  // Callbacks that report here; they must not outlive this object.
  wrapsmith::GenerationCallbacks Callbacks();

 private:
  void ShowProgress(const wrapsmith::TWrappedProcedure& procedure, std::size_t index, std::size_t count);
  void ShowLine(const std::string& text);

  std::ostream& err_;
  TProgressLine progress_;
};

}  // namespace cli
