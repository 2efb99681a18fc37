#pragma once

#include <memory>
#include <string>
#include <string_view>

// Marks a function a shared library exports to the program that loads it.
#ifdef _WIN32
#define VELMORA_EXPORT __declspec(dllexport)
#else
#define VELMORA_EXPORT __attribute__((visibility("default")))
#endif

namespace os {

// The extension of a shared library's file name, dot included (".so", ".dll").
std::string_view SharedLibraryExtension();

// A shared library loaded into the process; unloaded when the object goes unless it is
// kept loaded.
class TSharedLibrary {
 public:
  TSharedLibrary();  // no library
  ~TSharedLibrary();
  TSharedLibrary(TSharedLibrary&& other) noexcept;
  TSharedLibrary& operator=(TSharedLibrary&& other) noexcept;

  // Loads the library at `path`, resolving every symbol now; a bare file name is taken
  // from the current folder, never searched for in the system's folders. When it cannot
  // be loaded, returns no library and sets `error` to the cause (without the path).
  static TSharedLibrary Load(const std::string& path, std::string& error);

  bool IsLoaded() const;
  // The address of the exported symbol `name`, or nullptr when the library has none.
  void* Symbol(const char* name) const;
  // Leaves the library loaded for the rest of the process, for code of it that is
  // still referenced.
  void KeepLoaded();

 private:
  struct Handle;
  std::unique_ptr<Handle> handle_;
};

}  // namespace os
