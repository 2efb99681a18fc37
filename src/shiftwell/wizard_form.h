#pragma once

#include <functional>
#include <memory>
#include <string>

namespace rtl {
class TRegIniFile;
}

namespace shiftwell {

class TReplaceOptions;

// The migration wizard dialog as the expert drives it: it shows the options, lets the
// user choose a replace or a restore, and keeps its own settings beside the options'.
class TWizardForm {
 public:
  static constexpr int kModeRestore = 100;  // Mode() of a restore; a replace gives its replacer's index
  static constexpr int kResultOk = 1;       // ShowModal() after Finish

  virtual ~TWizardForm() = default;
  // The shared options the dialog fills (not owned).
  virtual void SetOptions(TReplaceOptions* options) = 0;
  // The welcome text, the explanation and the caption of the replace choice.
  virtual void SetTexts(const std::string& welcome, const std::string& explanation,
                        const std::string& replace_caption) = 0;
  virtual void LoadSettings(const rtl::TRegIniFile& settings, const std::string& section) = 0;
  virtual void SaveSettings(rtl::TRegIniFile& settings, const std::string& section) const = 0;
  // Shows the dialog until it is closed: kResultOk when the user pressed Finish.
  virtual int ShowModal() = 0;
  virtual int Mode() const = 0;
  virtual std::string UndoFile() const = 0;
  // The preview of a replace with the options given: what the summary page's
  // "Preview..." shows. It raises as a run does.
  using PreviewFunction = std::function<std::string(const TReplaceOptions& options)>;
  virtual void SetPreview(PreviewFunction preview) = 0;
};

// Makes a new dialog for each start of the wizard.
using TWizardFormClass = std::function<std::unique_ptr<TWizardForm>()>;

}  // namespace shiftwell
