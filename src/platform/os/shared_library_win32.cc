#include "platform/os/shared_library.h"
#include "platform/os/utf8_path.h"
#include "platform/os/win32_support.h"

namespace os {

struct TSharedLibrary::Handle {
  HMODULE library = nullptr;
  ~Handle() {
    if (library) ::FreeLibrary(library);
  }
};

std::string_view SharedLibraryExtension() { return ".dll"; }

TSharedLibrary::TSharedLibrary() = default;
TSharedLibrary::~TSharedLibrary() = default;
TSharedLibrary::TSharedLibrary(TSharedLibrary&& other) noexcept = default;
TSharedLibrary& TSharedLibrary::operator=(TSharedLibrary&& other) noexcept = default;

TSharedLibrary TSharedLibrary::Load(const std::string& path, std::string& error) {
  // An absolute path, so that a bare file name is never searched for in the system's
  // folders; the library's own folder is searched for what it depends on.
  std::error_code ec;
  const std::filesystem::path file = std::filesystem::absolute(PathFromUtf8(path), ec);
  TSharedLibrary loaded;
  const HMODULE library = ec ? nullptr : ::LoadLibraryExW(file.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (!library) {
    error = ec ? ec.message() : win32::LastError().message();
    return loaded;
  }
  loaded.handle_ = std::make_unique<Handle>();
  loaded.handle_->library = library;
  return loaded;
}

bool TSharedLibrary::IsLoaded() const { return handle_ && handle_->library; }

void* TSharedLibrary::Symbol(const char* name) const {
  return IsLoaded() ? reinterpret_cast<void*>(::GetProcAddress(handle_->library, name)) : nullptr;
}

void TSharedLibrary::KeepLoaded() {
  if (handle_) handle_->library = nullptr;
}

}  // namespace os
