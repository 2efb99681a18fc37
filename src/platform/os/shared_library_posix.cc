/*
 * Wraps dlopen, dlsym and dlclose in a movable owner. Load opens the library and stores its handle
 * in a Handle, and Symbol looks names up in it. Handle's destructor closes the library unless
 * KeepLoaded has cleared the pointer.
 */
#include <dlfcn.h>

#include "platform/os/shared_library.h"

namespace os {
namespace {

// dlerror() text without the file name it often begins with, which the caller adds.
std::string DlCause(const std::string& file) {
  // dlerror hands back the last error and clears it; it gives null when nothing was recorded.
  const char* text = ::dlerror();
  std::string cause = text ? text : "unknown error";
  const std::string prefix = file + ": ";
  // For example, file "./a.so" and text "./a.so: missing" leave just "missing".
  if (cause.compare(0, prefix.size(), prefix) == 0) cause.erase(0, prefix.size());
  return cause;
}

}  // namespace

struct TSharedLibrary::Handle {
  void* library = nullptr;
  ~Handle() {
    if (library) ::dlclose(library);
  }
};

std::string_view SharedLibraryExtension() { return ".so"; }

TSharedLibrary::TSharedLibrary() = default;
TSharedLibrary::~TSharedLibrary() = default;
TSharedLibrary::TSharedLibrary(TSharedLibrary&& other) noexcept = default;
TSharedLibrary& TSharedLibrary::operator=(TSharedLibrary&& other) noexcept = default;

TSharedLibrary TSharedLibrary::Load(const std::string& path, std::string& error) {
  // A bare file name would make dlopen search the system's library folders.
  const std::string file = path.find('/') == std::string::npos ? "./" + path : path;
  ::dlerror();
  TSharedLibrary loaded;
  // RTLD_NOW resolves every symbol at load time, so a missing one fails here; RTLD_LOCAL keeps its
  // symbols from other libraries loaded later.
  void* library = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    // The dlerror call before dlopen cleared any older error, so DlCause reports this failure.
    error = DlCause(file);
    return loaded;
  }
  loaded.handle_ = std::make_unique<Handle>();
  loaded.handle_->library = library;
  return loaded;
}

bool TSharedLibrary::IsLoaded() const { return handle_ && handle_->library; }

void* TSharedLibrary::Symbol(const char* name) const {
  ::dlerror();
  return IsLoaded() ? ::dlsym(handle_->library, name) : nullptr;
}

void TSharedLibrary::KeepLoaded() {
  // Clearing the pointer leaves Handle's destructor nothing to close, so the library stays mapped.
  if (handle_) handle_->library = nullptr;
}

}  // namespace os
