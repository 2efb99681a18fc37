/*
 * Loads add-in libraries and keeps what their entry points register. Load opens a library, pins it
 * in memory and calls its entry point inside a LoadingScope. The static RegisterWizard is handed
 * to the add-in as a plain function pointer; it finds this loader through g_loading and appends to
 * its wizards_. Terminate procedures the add-ins set are kept and called newest first by the
 * destructor, before the wizards are destroyed.
 */
#include "host/addin_loader.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/os/shared_library.h"

namespace host {
namespace {

// The loader whose entry-point call is running: the registration procedure is a plain
// function, so this is how a registration finds its loader.
TAddinLoader* g_loading = nullptr;

class LoadingScope {
 public:
  // The destructor restores the saved pointer on every exit, including an exception from the entry
  // point, so a registration made after the call returns finds no loader and is refused.
  explicit LoadingScope(TAddinLoader* loader) : previous_(g_loading) { g_loading = loader; }
  ~LoadingScope() { g_loading = previous_; }
  LoadingScope(const LoadingScope&) = delete;
  LoadingScope& operator=(const LoadingScope&) = delete;

 private:
  TAddinLoader* previous_;
};

bool Fail(const std::string& path, const std::string& cause, std::string* error) {
  if (error) *error = path + ": " + cause;
  return false;
}

}  // namespace

TAddinLoader::TAddinLoader(ota::IBorlandIDEServices& services) : services_(services) {}

TAddinLoader::~TAddinLoader() {
  // Walks in reverse, so the add-in loaded last is terminated first.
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
  // Outside an entry-point call, or for an empty pointer, nothing is kept and the add-in is told
  // so by the false result.
  if (!g_loading || !wizard) return false;
  g_loading->wizards_.push_back(std::move(wizard));
  return true;
}

bool TAddinLoader::Load(const std::string& path, std::string* error) {
  std::string cause;
  os::TSharedLibrary library = os::TSharedLibrary::Load(path, cause);
  if (!library.IsLoaded()) return Fail(path, "cannot load the add-in: " + cause, error);
  void* symbol = library.Symbol(ota::kWizardEntryPoint);
  if (!symbol) return Fail(path, std::string("not an add-in: it has no entry point ") + ota::kWizardEntryPoint, error);
  // Pinned before the entry point runs, because the wizards and handlers it registers must outlive
  // this local library object.
  library.KeepLoaded();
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
  // Kept before acceptance is checked, so an add-in that reports failure still has its clean-up
  // called at destruction; one that raised was never reached here.
  if (terminate) terminate_procs_.push_back(terminate);
  if (!accepted) return Fail(path, "the add-in's entry point reported failure", error);
  return true;
}

std::vector<std::string> AddinFilesIn(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code ec;
  // With the error-code overload, a missing or unreadable folder ends the loop quietly and yields
  // no files instead of raising.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() == os::SharedLibraryExtension() && entry.is_regular_file(ec))
      files.push_back(entry.path().string());
  }
  // Sorting by path gives the same load order on every run.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace host
