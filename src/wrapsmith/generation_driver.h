#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "wrapsmith/generation_callbacks.h"
#include "wrapsmith/package_selection.h"
#include "wrapsmith/wrapper_options.h"

namespace rtl {
class Prompter;
}

namespace tarnkit {
class TTarnSession;
}

namespace wrapsmith {

// Where the dictionary is and whom to connect as.
struct ConnectionParams {
  std::string server;  // a SQLite database or a SQL script; "host:port:SID" when direct
  std::string user;
  std::string password;
  bool direct = false;
};

// Sets the session's connection properties and connects it; the session's error
// propagates.
void ConnectSession(tarnkit::TTarnSession& session, const ConnectionParams& connection);

// What one run is given, as values: what the wizard's pages or the command line collect.
struct GenerationRequest {
  TWrapperOptions options;  // Directory may lack its trailing separator
  ConnectionParams connection;
  std::vector<PackageSelection> selection;  // at least one package
  // The folder of the resource compiler, ending with a separator; empty: the folder of
  // the running executable.
  std::string tools_folder;
};

enum class GenerationOutcome {
  kWritten,             // the unit and its resource files were written
  kRefused,             // the user would not have an existing unit or images folder replaced
  kBadTarget,           // the target folder is missing or the unit name is unusable
  kImagesFolderFailed,  // an images folder could not be created
  kCannotConnect,       // the dictionary could not be reached
};

struct GenerationResult {
  GenerationOutcome outcome = GenerationOutcome::kWritten;
  std::vector<std::string> files;  // what was written: the unit, then its resource files and bitmaps
  std::string message;             // why the connect failed
};

// The wizard's "Generate": checks the target, asking before an existing unit or images
// folder is replaced; builds the model from the selection; creates the images folders;
// connects; rebuilds the type tables; writes the unit and its resource files. Questions
// and the reasons for stopping go to the prompter; an unwritable file and other errors
// propagate.
GenerationResult Generate(const GenerationRequest& request, rtl::Prompter& prompter,
                          const GenerationCallbacks& callbacks);

// The folder text with a trailing separator.
std::string WithTrailingSeparator(std::string_view folder);

enum class TargetCheck { kUsable, kRefused, kUnusable };

// The checks before a unit is written, as the wizard makes them: the folder exists, the
// unit name is usable, and an existing unit or images folder is replaced only when the
// prompter says Yes. `directory` ends with a separator; without `images_folder` no
// images folder is wanted. The reason for stopping has been shown.
TargetCheck CheckTarget(const std::string& directory, const std::string& unit_name, const std::string* images_folder,
                        rtl::Prompter& prompter);

// Creates Directory + ImagesDirectory + suffix when missing (one level); false, with the
// message shown, when that fails.
bool EnsureImageDir(const TWrapperOptions& options, std::string_view suffix, rtl::Prompter& prompter);

}  // namespace wrapsmith
