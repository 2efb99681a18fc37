/*
 * Opens, writes and closes the run log through an OS file handle: Open writes the title and stamp
 * lines, and WriteLine ends each line with CR LF.
 */
#include "shiftwell/log_writer.h"

#include <ctime>

#include "platform/os/clock.h"
#include "platform/rtl/file_io.h"

namespace shiftwell {

TLogWriter::~TLogWriter() {
  // A destructor must not throw, so a failing Close is swallowed here; call Close directly to see
  // the error.
  try {
    Close();
  } catch (const rtl::EFileError&) {
  }
}

std::string TLogWriter::TimeStamp() {
  const std::tm local = os::LocalTime(std::time(nullptr));
  char text[64];
  // At exactly 00:00:00 the time of day is left out, so the stamp shows only the date.
  const bool midnight = local.tm_hour == 0 && local.tm_min == 0 && local.tm_sec == 0;
  std::strftime(text, sizeof text, midnight ? "%Y-%m-%d" : "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

void TLogWriter::Open(const std::string& file_name) {
  std::error_code ec;
  os::TFile file = os::TFile::CreateOrTruncate(file_name, ec);
  if (ec) throw rtl::EFileError("Cannot create file '" + file_name + "': " + ec.message());
  file_ = std::move(file);
  file_name_ = file_name;
  if (!Title.empty()) WriteLine(Title);
  WriteLine(StampCaption + " " + TimeStamp());
}

void TLogWriter::Close() {
  std::error_code ec;
  if (!file_.Close(ec)) throw rtl::EFileError("Cannot write file '" + file_name_ + "': " + ec.message());
}

void TLogWriter::WriteLine(std::string_view text) {
  if (!file_.IsOpen()) return;
  std::string line;
  // A single space counts as an empty line and gives just CR LF.
  if (text.empty() || text == " ") {
    line = "\r\n";
  } else {
    line = text;
    // Text already ending in CR or LF is kept as it is, so it gets no second line end.
    if (line.back() != '\n' && line.back() != '\r') line += "\r\n";
  }
  if (DoubleSpaced) line += "\r\n";
  std::error_code ec;
  if (!file_.WriteAll(line, ec)) throw rtl::EFileError("Cannot write file '" + file_name_ + "': " + ec.message());
}

std::string ChangesText(int changes) { return changes > 0 ? std::to_string(changes) + " change(s)" : "No changes"; }

}  // namespace shiftwell
