#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/os/utf8_path.h"

namespace os {

// What a path names. kLink only where links are not followed; kMissing only for a
// path that names nothing.
enum class FileKind { kMissing, kFolder, kFile, kLink, kOther };

// Whether a query follows a link to what it names or looks at the link itself.
enum class Links { kFollow, kNoFollow };

struct TFolderEntry {
  std::string name;
  FileKind kind;  // of the entry itself: a link is kLink, never followed
};

// The entries of `folder` but "." and "..", in the order the system gives them. Sets
// `ec`, and returns nothing, when the folder cannot be read.
std::vector<TFolderEntry> ListFolder(const TPathArg& folder, std::error_code& ec);

// What `path` names; kMissing also when it cannot be looked at.
FileKind KindOf(const TPathArg& path, Links links = Links::kFollow);

// The last part of `path`, an existing entry, as the file system stores its name: where
// names are matched without regard to case (Windows) the spelling on disk, which may
// differ from `path`'s in case; elsewhere the last part as it is.
std::string StoredName(const TPathArg& path);

// Makes the folder `path` (its parent must exist). False, with `ec` set, when it cannot;
// `ec` is std::errc::file_exists when something of that name is there.
bool MakeFolder(const TPathArg& path, std::error_code& ec);

// Removes a file or a link (never what it points to); false when it cannot.
bool RemoveFile(const TPathArg& path);

// Removes an empty folder; false when it cannot.
bool RemoveEmptyFolder(const TPathArg& path);

// Renames `from` to `to` in one step, replacing a file `to` so that readers see the
// old file or the new one, never neither. False, with `ec` set, when it cannot.
bool ReplaceByRename(const TPathArg& from, const TPathArg& to, std::error_code& ec);

// Makes `link` a second name of the file `existing`. False, with `ec` set, when it
// cannot: std::errc::file_exists when `link` is taken, another code when the volume has
// no hard links or they are on different volumes.
bool MakeHardLink(const TPathArg& existing, const TPathArg& link, std::error_code& ec);

// Flushes everything written to the volume that holds `path` to the disk. False, with
// `ec` set, when that fails.
bool FlushFileSystem(const TPathArg& path, std::error_code& ec);

// Gives `file` the permission bits of `model`, or those a new file gets when `model` is
// missing. False when they cannot be set. Windows has no such bits: nothing to do there.
bool CopyPermissions(const TPathArg& model, const TPathArg& file);

// A piece of a temporary name that no other process uses: this process's number, then
// "-N" for the attempts after the first, so that a name taken can be retried.
std::string UniqueSuffix(unsigned attempt);

}  // namespace os
