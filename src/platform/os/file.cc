/*
 * Portable parts of TFile, built on the system-specific CurrentSize, ReadSome and WriteSome. Each
 * method first clears `ec` and turns away a file that is not open.
 */
#include "platform/os/file.h"

#include "platform/os/file_system.h"

namespace os {
namespace {

// What reading or writing a file that is not open gives, instead of a crash.
void NotOpen(std::error_code& ec) { ec = std::make_error_code(std::errc::bad_file_descriptor); }

}  // namespace

TFile TFile::CreateUnique(const std::string& stem, std::string& created, std::error_code& ec) {
  // Tries up to 1000 names: stem plus the process id, then stem plus pid-1, and so on. Only
  // file_exists moves on to the next name. Any other error stops the search and returns a closed
  // TFile with `ec` set, and so does running out of attempts.
  for (unsigned attempt = 0; attempt < 1000; ++attempt) {
    const std::string candidate = stem + UniqueSuffix(attempt);
    TFile file = CreateNew(candidate, ec);
    if (!ec) {
      created = candidate;
      return file;
    }
    if (ec != std::errc::file_exists) break;
  }
  return TFile();
}

std::string TFile::ReadAll(std::error_code& ec) {
  ec.clear();
  if (!IsOpen()) {
    NotOpen(ec);
    return "";
  }
  // The buffer is sized to the file as it stands. For a folder, CurrentSize sets is_a_directory
  // and nothing is read.
  std::string bytes(CurrentSize(ec), '\0');
  if (ec) return "";
  std::size_t done = 0;
  char probe[4096];  // past the size asked for: the end of the file, or what it grew by
  while (true) {
    // Once the expected size is filled, reads go to the probe buffer and are appended, so the loop
    // ends only at a zero-byte read. A file that shrank stops early, and the resize trims the
    // unused zeros.
    const bool full = done == bytes.size();
    const std::size_t n = full ? ReadSome(probe, sizeof probe, ec) : ReadSome(&bytes[done], bytes.size() - done, ec);
    if (ec) return "";
    if (n == 0) break;
    if (full) bytes.append(probe, n);
    done += n;
  }
  bytes.resize(done);
  return bytes;
}

std::string TFile::ReadUpTo(std::size_t count, std::error_code& ec) {
  ec.clear();
  if (!IsOpen()) {
    NotOpen(ec);
    return "";
  }
  std::string bytes(count, '\0');
  std::size_t done = 0;
  while (done < count) {
    const std::size_t n = ReadSome(&bytes[done], count - done, ec);
    if (ec) return "";
    if (n == 0) break;
    done += n;
  }
  bytes.resize(done);
  return bytes;
}

bool TFile::WriteAll(std::string_view bytes, std::error_code& ec) {
  ec.clear();
  if (!IsOpen()) {
    NotOpen(ec);
    return false;
  }
  while (!bytes.empty()) {
    // WriteSome may write only part of the bytes. The part it wrote is dropped from the front and
    // the rest is tried again.
    bytes.remove_prefix(WriteSome(bytes.data(), bytes.size(), ec));
    if (ec) return false;
  }
  return true;
}

}  // namespace os
