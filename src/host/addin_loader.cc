#include "host/addin_loader.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace host {
namespace {

// The loader whose entry-point call is running: the registration procedure is a plain
// function, so this is how a registration finds its loader.
TAddinLoader* g_loading = nullptr;

class LoadingScope {
 public:
  explicit LoadingScope(TAddinLoader* loader) : previous_(g_loading) { g_loading = loader; }
  ~LoadingScope() { g_loading = previous_; }
  LoadingScope(const LoadingScope&) = delete;
  LoadingScope& operator=(const LoadingScope&) = delete;

 private:
  TAddinLoader* previous_;
};

// dlerror() text without the file name it often begins with, which the caller adds.
std::string DlCause(const std::string& path) {
  const char* text = dlerror();
  std::string cause = text ? text : "unknown error";
  const std::string prefix = path + ": ";
  if (cause.compare(0, prefix.size(), prefix) == 0) cause.erase(0, prefix.size());
  return cause;
}

bool Fail(const std::string& path, const std::string& cause, std::string* error) {
  if (error) *error = path + ": " + cause;
  return false;
}

}  // namespace

TAddinLoader::TAddinLoader(ota::IBorlandIDEServices& services) : services_(services) {}

TAddinLoader::~TAddinLoader() {
  for (auto it = terminate_procs_.rbegin(); it != terminate_procs_.rend(); ++it) {
    try {
      (*it)();
    } catch (...) {
      // An add-in's clean-up failing must not stop the others'.
    }
  }
  // The wizards' code lives in the libraries, which stay loaded.
  while (!wizards_.empty()) wizards_.pop_back();
}

bool TAddinLoader::RegisterWizard(std::unique_ptr<ota::IOTAWizard> wizard) {
  if (!g_loading || !wizard) return false;
  g_loading->wizards_.push_back(std::move(wizard));
  return true;
}

bool TAddinLoader::Load(const std::string& path, std::string* error) {
  // A bare file name would make dlopen search the system's library folders.
  const std::string file = path.find('/') == std::string::npos ? "./" + path : path;
  dlerror();
  void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) return Fail(path, "cannot load the add-in: " + DlCause(file), error);
  dlerror();
  void* symbol = dlsym(library, ota::kWizardEntryPoint);
  if (!symbol) {
    dlclose(library);
    return Fail(path, std::string("not an add-in: it has no entry point ") + ota::kWizardEntryPoint, error);
  }
  auto entry = reinterpret_cast<ota::TInitWizardProc>(symbol);
  ota::TWizardTerminateProc terminate = nullptr;
  bool accepted = false;
  try {
    LoadingScope scope(this);
    accepted = entry(&services_, &TAddinLoader::RegisterWizard, &terminate);
  } catch (const std::exception& e) {
    return Fail(path, std::string("the add-in's entry point raised: ") + e.what(), error);
  } catch (...) {
    return Fail(path, "the add-in's entry point raised an unknown exception", error);
  }
  if (terminate) terminate_procs_.push_back(terminate);
  if (!accepted) return Fail(path, "the add-in's entry point reported failure", error);
  return true;
}

std::vector<std::string> AddinFilesIn(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() == ".so" && entry.is_regular_file(ec)) files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace host
