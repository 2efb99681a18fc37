/*
 * Implements the prompter with the add-in's own Qt dialogs for the don't-ask question and the
 * folder and file pickers, and forwards plain messages to the wrapped prompter. Each dialog method
 * first checks for a QApplication; without one, it forwards to the wrapped prompter as well.
 * QtFileFilter converts the "|"-separated filter text into Qt's ";;" form for the file picker.
 */
#include "shiftwell/ui/dialog_prompter.h"

#include <QApplication>
#include <QFileDialog>

#include "shiftwell/ui/save_warn.h"

namespace shiftwell::ui {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Widgets need the host's Qt application; a host without one gets its own answers.
bool HaveWidgets() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

void TDialogPrompter::ShowError(const std::string& caption, const std::string& text) {
  messages_.ShowError(caption, text);
}

void TDialogPrompter::ShowInformation(const std::string& caption, const std::string& text) {
  messages_.ShowInformation(caption, text);
}

bool TDialogPrompter::AskYesNo(const std::string& caption, const std::string& text) {
  return messages_.AskYesNo(caption, text);
}

bool TDialogPrompter::AskYesNoDontAsk(const std::string& caption, const std::string& question, const std::string& note,
                                      bool& dont_ask) {
  if (!HaveWidgets()) return messages_.AskYesNoDontAsk(caption, question, note, dont_ask);
  TSaveWarnForm form(QApplication::activeWindow());
  form.SetTexts(caption, question, note);
  const bool yes = form.exec() == QDialog::Accepted;
  // The box counts only with Yes. A No or a closed dialog leaves dont_ask false, whatever the box
  // shows.
  dont_ask = yes && form.DontAsk();
  return yes;
}

bool TDialogPrompter::ChooseFolder(const std::string& caption, std::string& folder) {
  if (!HaveWidgets()) return messages_.ChooseFolder(caption, folder);
  const QString chosen = QFileDialog::getExistingDirectory(QApplication::activeWindow(), Q(caption));
  // An empty result means the picker was cancelled, and `folder` is left unchanged.
  if (chosen.isEmpty()) return false;
  // encodeName gives the path in the local 8-bit file-name encoding.
  folder = QFile::encodeName(chosen).toStdString();
  return true;
}

bool TDialogPrompter::ChooseFile(const std::string& caption, const std::string& start_folder, const std::string& filter,
                                 std::string& file) {
  if (!HaveWidgets()) return messages_.ChooseFile(caption, start_folder, filter, file);
  // start_folder is decoded from the same 8-bit encoding that the chosen path is encoded back
  // into.
  const QString chosen = QFileDialog::getOpenFileName(QApplication::activeWindow(), Q(caption),
                                                      QFile::decodeName(start_folder.c_str()), Q(QtFileFilter(filter)));
  if (chosen.isEmpty()) return false;
  file = QFile::encodeName(chosen).toStdString();
  return true;
}

std::string QtFileFilter(const std::string& filter) {
  // Description and pattern alternate, separated by "|"; Qt reads the patterns from the
  // description's parentheses, and writes "every file" as "*" rather than "*.*".
  std::string out;
  bool description = true;
  for (std::size_t k = 0; k < filter.size(); ++k) {
    if (filter[k] == '|') {
      // Each '|' switches between description and pattern. Entering a new description adds Qt's
      // ";;" separator, and the pattern text itself is dropped.
      description = !description;
      if (description) out += ";;";
    } else if (description) {
      out += filter[k];
      // Skips the ".*" of "*.*" inside a description, so "All files (*.*)" becomes "All files
      // (*)".
      if (filter.compare(k, 3, "*.*") == 0) k += 2;
    }
  }
  return out;
}

}  // namespace shiftwell::ui
