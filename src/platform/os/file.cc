#include "platform/os/file.h"

#include "platform/os/file_system.h"

namespace os {

TFile TFile::CreateUnique(const std::string& stem, std::string& created, std::error_code& ec) {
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

}  // namespace os
