#pragma once

#include <stdexcept>
#include <string>

namespace os {

// Another process holds the lock of the folder.
class EFolderLocked : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Keeps other runs out of a folder while this one works in it: an exclusive lock
// (flock) on a lock file in the folder. The system drops the lock when the process ends,
// however it ends, so a killed run never leaves the folder locked. The file stays.
class TFolderLock {
 public:
  // Takes the lock of `folder` through its file `file_name`. Raises EFolderLocked naming
  // the folder when another holds it, std::runtime_error naming the lock file when it
  // cannot be made.
  TFolderLock(const std::string& folder, const std::string& file_name);
  ~TFolderLock();
  TFolderLock(const TFolderLock&) = delete;
  TFolderLock& operator=(const TFolderLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace os
