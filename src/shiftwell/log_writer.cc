#include "shiftwell/log_writer.h"

#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/rtl/file_io.h"

namespace shiftwell {

TLogWriter::~TLogWriter() {
  try {
    Close();
  } catch (const rtl::EFileError&) {
  }
}

std::string TLogWriter::TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[64];
  const bool midnight = local.tm_hour == 0 && local.tm_min == 0 && local.tm_sec == 0;
  std::strftime(text, sizeof text, midnight ? "%Y-%m-%d" : "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

void TLogWriter::Open(const std::string& file_name) {
  file_.reset(std::fopen(file_name.c_str(), "wb"));
  if (!file_) throw rtl::EFileError("Cannot create file '" + file_name + "': " + std::strerror(errno));
  file_name_ = file_name;
  if (!Title.empty()) WriteLine(Title);
  WriteLine(StampCaption + " " + TimeStamp());
}

void TLogWriter::Close() {
  if (!file_) return;
  const bool failed = std::fclose(file_.release()) != 0;
  if (failed) throw rtl::EFileError("Cannot write file '" + file_name_ + "': " + std::strerror(errno));
}

void TLogWriter::WriteLine(std::string_view text) {
  if (!file_) return;
  std::string line;
  if (text.empty() || text == " ") {
    line = "\r\n";
  } else {
    line = text;
    if (line.back() != '\n' && line.back() != '\r') line += "\r\n";
  }
  if (DoubleSpaced) line += "\r\n";
  if (std::fwrite(line.data(), 1, line.size(), file_.get()) != line.size()) {
    throw rtl::EFileError("Cannot write file '" + file_name_ + "': " + std::strerror(errno));
  }
}

std::string ChangesText(int changes) { return changes > 0 ? std::to_string(changes) + " change(s)" : "No changes"; }

}  // namespace shiftwell
