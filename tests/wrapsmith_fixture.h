#pragma once

#include <string>
#include <vector>

#include "platform/rtl/prompter.h"
#include "platform/tarnkit/tarn_session.h"
#include "test_support.h"
#include "wrapsmith/package_model.h"
#include "wrapsmith/package_wrapper.h"
#include "wrapsmith/wrapper_options.h"

namespace testing_support {

// A generator that reads the sample dictionary as SCOTT, with the session it reads
// through (not connected yet).
struct SampleGenerator {
  SampleGenerator() {
    session.Server = PathText(SampleDictionary());
    session.Username = "scott";
    session.Password = "tiger";
  }
  tarnkit::TTarnSession session;
  wrapsmith::TPackageWrapper wrapper{session};
};

// The switches of the wizard's worked example: Win32, components, object and parameter
// prefixes, underscores removed, capitalized identifiers, palette "Oracle Access".
inline void SetExampleOptions(wrapsmith::TWrapperOptions& options) {
  options.GenerateWin32 = true;
  options.GenerateComponents = true;
  options.SetPrefixObjects(true);
  options.SetPrefixParameters(true);
  options.RemoveUnderscores = true;
  options.IdentifierCase = 1;
  options.ComponentPalette = "Oracle Access";
}

// Records what would have been shown to the user.
class RecordingPrompter : public rtl::Prompter {
 public:
  void ShowError(const std::string&, const std::string& text) override { shown.push_back("error: " + text); }
  void ShowInformation(const std::string&, const std::string& text) override { shown.push_back("info: " + text); }
  bool AskYesNo(const std::string&, const std::string& text) override {
    shown.push_back("ask: " + text);
    return answer;
  }
  std::vector<std::string> shown;
  bool answer = true;
};

}  // namespace testing_support
