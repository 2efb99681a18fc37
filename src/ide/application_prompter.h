#pragma once

#include "platform/rtl/prompter.h"

namespace ide {

// The application object's message boxes as the IDE offers them at the moment of each
// question: an add-in holds this rather than the IDE's prompter itself, which the IDE may
// replace while the add-in is loaded. Without an IDE a question is answered No.
class TApplicationPrompter final : public rtl::Prompter {
 public:
  void ShowError(const std::string& caption, const std::string& text) override;
  void ShowInformation(const std::string& caption, const std::string& text) override;
  bool AskYesNo(const std::string& caption, const std::string& text) override;
  bool AskYesNoDontAsk(const std::string& caption, const std::string& question, const std::string& note,
                       bool& dont_ask) override;
};

}  // namespace ide
