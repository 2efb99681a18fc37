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
  dont_ask = yes && form.DontAsk();
  return yes;
}

bool TDialogPrompter::ChooseFolder(const std::string& caption, std::string& folder) {
  if (!HaveWidgets()) return messages_.ChooseFolder(caption, folder);
  const QString chosen = QFileDialog::getExistingDirectory(QApplication::activeWindow(), Q(caption));
  if (chosen.isEmpty()) return false;
  folder = QFile::encodeName(chosen).toStdString();
  return true;
}

bool TDialogPrompter::ChooseFile(const std::string& caption, const std::string& start_folder, const std::string& filter,
                                 std::string& file) {
  if (!HaveWidgets()) return messages_.ChooseFile(caption, start_folder, filter, file);
  const QString chosen = QFileDialog::getOpenFileName(QApplication::activeWindow(), Q(caption),
                                                      QFile::decodeName(start_folder.c_str()), Q(QtFileFilter(filter)));
  if (chosen.isEmpty()) return false;
  file = QFile::encodeName(chosen).toStdString();
  return true;
}

std::string QtFileFilter(const std::string& filter) {
  std::string out;
  std::size_t start = 0;
  // Pairs of description and pattern, all separated by "|".
  while (start <= filter.size()) {
    const std::size_t bar = filter.find('|', start);
    std::string description = filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
    if (bar == std::string::npos) break;
    std::size_t end = filter.find('|', bar + 1);
    if (end == std::string::npos) end = filter.size();
    // "(*.*)" means every file; Qt writes that "*".
    for (std::size_t at; (at = description.find("*.*")) != std::string::npos;) description.replace(at, 3, "*");
    if (!out.empty()) out += ";;";
    out += description;
    start = end + 1;
  }
  return out;
}

}  // namespace shiftwell::ui
