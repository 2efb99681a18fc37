#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace os {

// Another process holds the lock of the folder.
class EFolderLocked : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Keeps other runs out of a folder while this one works in it, without adding anything to
// the user's tree: an exclusive lock (flock) on the folder itself on POSIX systems, a
// named semaphore of the folder's identity on Windows. The system drops the lock when
// the process ends, however it ends, so a killed run never leaves the folder locked.
class TFolderLock {
 public:
  // Takes the lock of `folder`. Raises EFolderLocked naming the folder when another run
  // holds it, std::runtime_error naming the folder when it cannot be opened or locked.
  explicit TFolderLock(const std::string& folder);
  ~TFolderLock();
  TFolderLock(const TFolderLock&) = delete;
  TFolderLock& operator=(const TFolderLock&) = delete;

 private:
  std::intptr_t handle_ = -1;  // the folder's descriptor, or the semaphore's handle
};

}  // namespace os
