/*
 * Draws the progress line on a stream: each Show overwrites the earlier text via the terminal's
 * clear-line control, and Clear or destruction erases it.
 */
#include "cli/progress_line.h"

#include <iostream>

#include "platform/os/terminal.h"

namespace cli {

bool TProgressLine::CanShowOn(const std::ostream& err) { return &err == &std::cerr && os::StandardErrorIsTerminal(); }

TProgressLine::TProgressLine(std::ostream& err, bool enabled) : err_(err), enabled_(enabled) {}

TProgressLine::~TProgressLine() { Clear(); }

void TProgressLine::Show(std::size_t index, std::size_t count, std::string_view name) {
  if (!enabled_) return;
  // The index counts from 0, so item 0 of 12 is shown as "[1/12]".
  err_ << os::ClearLineControl() << "[" << index + 1 << "/" << count << "] " << name << std::flush;
  shown_ = true;
}

void TProgressLine::Clear() {
  if (shown_) err_ << os::ClearLineControl() << std::flush;
  shown_ = false;
}

}  // namespace cli
