/*
 * Locks a folder by holding a non-blocking exclusive flock on a descriptor of the folder itself,
 * so nothing is written into it. The descriptor stays open until the destructor closes it.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/os/folder_lock.h"

namespace os {

TFolderLock::TFolderLock(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("Cannot open the folder '" + folder + "' to lock it: " + std::strerror(errno));
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    handle_ = fd;
    return;
  }
  // errno is saved before close, which may change it.
  const int error = errno;
  ::close(fd);
  if (error == EWOULDBLOCK) throw EFolderLocked("another run is working on '" + folder + "'");
  throw std::runtime_error("Cannot lock the folder '" + folder + "': " + std::strerror(error));
}

TFolderLock::~TFolderLock() {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

}  // namespace os
