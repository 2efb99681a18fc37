#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rtl {

// A file operation that failed; the message names the file and the cause.
class EFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Returns the file's bytes as they are.
std::string ReadFileBytes(const std::filesystem::path& path);

// Replaces `path` with `bytes` so that the file is never half written: the bytes go to
// a temporary file in the same folder, which is then renamed over the target. An
// existing target keeps its permission bits.
void WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

}  // namespace rtl
