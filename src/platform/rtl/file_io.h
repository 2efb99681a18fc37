#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/utf8_path.h"

namespace rtl {

// A file operation that failed; the message names the file and the cause.
class EFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Returns the file's bytes as they are.
std::string ReadFileBytes(const os::TPathArg& path);
// The same, or nullopt when there is no such file (no error is raised for that).
std::optional<std::string> ReadFileBytesIfExists(const os::TPathArg& path);

// Replaces `path` with `bytes` so that the file is never half written: the bytes go to
// a temporary file in the same folder, which is then renamed over the target. An
// existing target keeps its permission bits.
void WriteFileAtomic(const os::TPathArg& path, std::string_view bytes);
// The same for a file made of several pieces, written one after the other.
void WriteFileAtomic(const os::TPathArg& path, const std::vector<std::string_view>& pieces);

// Creates `path`, which must not exist yet, with `bytes`; a file that cannot be written
// whole is removed again. For files in a folder of the caller's own that no one else
// reads until the caller is done, where the detour of WriteFileAtomic buys nothing.
void WriteNewFile(const os::TPathArg& path, std::string_view bytes);

// The two halves of WriteFileAtomic, for replacing several files at once: StageFile
// writes the new contents under a temporary name beside `target` and returns that
// name; CommitStagedFile renames it over the target; DiscardStagedFile removes it.
std::string StageFile(const os::TPathArg& target, const std::vector<std::string_view>& pieces);
void CommitStagedFile(const std::string& staged, const os::TPathArg& target);
void DiscardStagedFile(const std::string& staged);

// Makes `source`, a file the caller may consume, ready to be renamed over `target`
// (CommitStagedFile): true, with the target's permission bits given to it, when both lie
// on one file system; false when it must be copied beside the target instead.
bool PrepareForRename(const os::TPathArg& source, const os::TPathArg& target);

// Flushes everything written to the file system that holds `path` to the disk (one
// syncfs, rather than an fsync per file). Raises EFileError when that fails.
void SyncFileSystem(const os::TPathArg& path);

// Makes `to` a second name of the file `from` holding `bytes`, replacing `to`
// atomically, when that costs no copy and shares the file with nothing else: `from` is a
// regular file of that size with no other name, on the file system of `to`. False, with
// nothing changed, otherwise.
bool LinkFileAtomic(const os::TPathArg& from, const os::TPathArg& to, std::string_view bytes);

// Copies a file's bytes to `to`, replacing it safely.
void CopyFileAtomic(const os::TPathArg& from, const os::TPathArg& to);

}  // namespace rtl
