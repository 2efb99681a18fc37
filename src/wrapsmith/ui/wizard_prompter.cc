/*
 * Answers the rtl::Prompter calls for the wizard inside the IDE. The three message calls pass
 * straight to the held application prompter, while the folder choice opens Qt's directory dialog.
 */
#include "wrapsmith/ui/wizard_prompter.h"

#include <QApplication>
#include <QFileDialog>

#include "wrapsmith/ui/qt_text.h"

namespace wrapsmith::ui {

void TWizardPrompter::ShowError(const std::string& caption, const std::string& text) {
  application_.ShowError(caption, text);
}

void TWizardPrompter::ShowInformation(const std::string& caption, const std::string& text) {
  application_.ShowInformation(caption, text);
}

bool TWizardPrompter::AskYesNo(const std::string& caption, const std::string& text) {
  return application_.AskYesNo(caption, text);
}

bool TWizardPrompter::ChooseFolder(const std::string& caption, std::string& folder) {
  const QString chosen =
      QFileDialog::getExistingDirectory(QApplication::activeWindow(), Q(caption), Q(folder), QFileDialog::ShowDirsOnly);
  // A cancelled dialog returns an empty string; `folder` is then left unchanged.
  if (chosen.isEmpty()) return false;
  folder = S(chosen);
  return true;
}

}  // namespace wrapsmith::ui
