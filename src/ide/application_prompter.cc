/*
 * Forwards each message box to the prompter offered by the IDE services, looking it up afresh on
 * every call. When there are no services, notices are dropped and questions answer false.
 */
#include "ide/application_prompter.h"

#include "platform/ota/ota.h"

namespace ide {
namespace {

rtl::Prompter* Application() {
  ota::IBorlandIDEServices* services = ota::BorlandIDEServices();
  return services ? &services->Application() : nullptr;
}

}  // namespace

void TApplicationPrompter::ShowError(const std::string& caption, const std::string& text) {
  if (rtl::Prompter* application = Application()) application->ShowError(caption, text);
}

void TApplicationPrompter::ShowInformation(const std::string& caption, const std::string& text) {
  if (rtl::Prompter* application = Application()) application->ShowInformation(caption, text);
}

bool TApplicationPrompter::AskYesNo(const std::string& caption, const std::string& text) {
  rtl::Prompter* application = Application();
  return application && application->AskYesNo(caption, text);
}

bool TApplicationPrompter::AskYesNoDontAsk(const std::string& caption, const std::string& question,
                                           const std::string& note, bool& dont_ask) {
  // Reset first, so it reads false when no IDE is there, or when the application's prompter leaves
  // it untouched.
  dont_ask = false;
  rtl::Prompter* application = Application();
  return application && application->AskYesNoDontAsk(caption, question, note, dont_ask);
}

}  // namespace ide
