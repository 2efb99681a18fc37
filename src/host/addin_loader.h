#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ota/ota.h"

namespace host {

// Loads add-in libraries into the IDE: opens each library, calls its entry point
// INITWIZARD0001 with the IDE's services and keeps the wizards it registers.
//
// The libraries stay loaded until the process ends: the IDE's main menu keeps click
// handlers whose code lives in them, and the menu outlives the loader.
class TAddinLoader {
 public:
  explicit TAddinLoader(ota::IBorlandIDEServices& services);
  // Calls the terminate procedures the add-ins set, then destroys their wizards.
  ~TAddinLoader();
  TAddinLoader(const TAddinLoader&) = delete;
  TAddinLoader& operator=(const TAddinLoader&) = delete;

  // Loads the library at `path` and runs its entry point. Returns false, with a message
  // naming the file and the cause in `error`, when the library cannot be loaded, lacks
  // the entry point, or its entry point raises or reports failure.
  bool Load(const std::string& path, std::string* error);

  // The wizards registered so far, in order of registration.
  const std::vector<std::unique_ptr<ota::IOTAWizard>>& Wizards() const { return wizards_; }

 private:
  static bool RegisterWizard(std::unique_ptr<ota::IOTAWizard> wizard);

  ota::IBorlandIDEServices& services_;
  std::vector<std::unique_ptr<ota::IOTAWizard>> wizards_;
  std::vector<ota::TWizardTerminateProc> terminate_procs_;
};

// The add-in libraries of `folder` (its "*.so" files) in name order; none when the
// folder does not exist.
std::vector<std::string> AddinFilesIn(const std::string& folder);

}  // namespace host
