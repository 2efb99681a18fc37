#include <cstdio>

#include "platform/os/file_identity.h"
#include "platform/os/folder_lock.h"
#include "platform/os/utf8_path.h"
#include "platform/os/win32_support.h"

namespace os {
namespace {

// The semaphore's name: the folder's identity, so that every spelling of the folder (case,
// drive letter or share, short names) meets the same lock.
std::wstring LockName(const std::string& folder) {
  std::error_code ec;
  const std::optional<TFileFacts> facts = FactsOf(PathFromUtf8(folder), Links::kFollow, ec);
  if (!facts || facts->kind != FileKind::kFolder) {
    const std::string cause = facts ? "it is not a folder" : ec.message();
    throw std::runtime_error("Cannot open the folder '" + folder + "' to lock it: " + cause);
  }
  wchar_t name[96];
  std::swprintf(name, 96, L"Local\\velmora-folder-%016llx-%016llx",
                static_cast<unsigned long long>(facts->identity.volume),
                static_cast<unsigned long long>(facts->identity.index));
  return name;
}

}  // namespace

// A semaphore of one: unlike a mutex, a second lock from the same thread is refused too.
// When its last handle closes (the holder ends, however it ends) the semaphore is gone,
// and the next run makes a new one.
TFolderLock::TFolderLock(const std::string& folder) {
  const HANDLE semaphore = ::CreateSemaphoreW(nullptr, 1, 1, LockName(folder).c_str());
  if (!semaphore) {
    throw std::runtime_error("Cannot lock the folder '" + folder + "': " + win32::LastError().message());
  }
  if (::WaitForSingleObject(semaphore, 0) == WAIT_OBJECT_0) {
    handle_ = reinterpret_cast<std::intptr_t>(semaphore);
    return;
  }
  ::CloseHandle(semaphore);
  throw EFolderLocked("another run is working on '" + folder + "'");
}

TFolderLock::~TFolderLock() {
  if (handle_ == -1) return;
  const auto semaphore = reinterpret_cast<HANDLE>(handle_);
  ::ReleaseSemaphore(semaphore, 1, nullptr);
  ::CloseHandle(semaphore);
}

}  // namespace os
