#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/os/file_system.h"
#include "platform/os/utf8_path.h"

namespace os {

// What tells one file or folder from every other while it exists: the device and inode
// numbers on POSIX, the volume serial number and file index on Windows.
struct TFileIdentity {
  std::uint64_t volume = 0;
  std::uint64_t index = 0;
  bool operator==(const TFileIdentity&) const = default;
};

struct TFileFacts {
  FileKind kind = FileKind::kMissing;
  TFileIdentity identity;
  std::uint64_t size = 0;
  std::uint64_t link_count = 0;  // the number of names the file has
};

// The facts of what `path` names, or nullopt with `ec` set when it cannot be looked at.
std::optional<TFileFacts> FactsOf(const TPathArg& path, Links links, std::error_code& ec);

}  // namespace os
