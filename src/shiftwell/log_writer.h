#pragma once

#include <string>
#include <string_view>

#include "platform/os/file.h"

namespace shiftwell {

// The plain-text log of a replace run: a title line, a time stamp, then one line per
// step, each ended by CR LF and, double spaced, followed by an empty line. Writing to
// a closed log does nothing. Lines are written as the bytes they hold (paths are the
// file system's own bytes; messages are plain ASCII).
class TLogWriter {
 public:
  TLogWriter() = default;
  ~TLogWriter();
  TLogWriter(const TLogWriter&) = delete;
  TLogWriter& operator=(const TLogWriter&) = delete;

  std::string Title;
  std::string StampCaption = "Log created at:";
  bool DoubleSpaced = false;

  // Creates the file anew and writes the title and the time stamp; raises
  // rtl::EFileError naming the file when it cannot be created.
  void Open(const std::string& file_name);
  void Close();
  bool IsOpen() const { return file_.IsOpen(); }
  // Raises rtl::EFileError when a write fails.
  void WriteLine(std::string_view text);

  // The time stamp's text for the current local time.
  static std::string TimeStamp();

 private:
  os::TFile file_;
  std::string file_name_;
};

// The log line after a file: "N change(s)", or "No changes".
std::string ChangesText(int changes);

}  // namespace shiftwell
