/*
 * Takes an exclusive, non-blocking flock on a lock file inside the folder, creating the file if
 * needed, and holds the descriptor for the object's life. Another holder raises EFolderLocked;
 * other failures raise std::runtime_error.
 */
#include "platform/os/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace os {

TFolderLock::TFolderLock(const std::string& folder, const std::string& file_name) {
  const std::string path = folder + "/" + file_name;
  // O_NOFOLLOW refuses a symlink in the lock file's place.
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd_ < 0) throw std::runtime_error("Cannot create the lock file '" + path + "': " + std::strerror(errno));
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
  // errno is saved before close, which may change it.
  const int error = errno;
  ::close(fd_);
  fd_ = -1;
  if (error == EWOULDBLOCK) {
    throw EFolderLocked("another run is working on '" + folder + "' (it holds the lock file '" + path + "')");
  }
  throw std::runtime_error("Cannot lock '" + path + "': " + std::strerror(error));
}

TFolderLock::~TFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace os
