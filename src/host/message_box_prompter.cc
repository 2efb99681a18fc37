/*
 * Shows the application's notices and questions as modal Qt message boxes over the given parent
 * widget. Every caption and text passes through Shown first, so the carriage returns that join
 * parts of a question become line breaks.
 */
#include "host/message_box_prompter.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QString>

namespace host {
namespace {

// Two texts of a question are joined with a carriage return, which Qt does not show as
// a line break.
QString Shown(const std::string& text) {
  QString shown = QString::fromStdString(text);
  // CRLF is replaced before lone CRs, so "a\r\nb" gives one line break, not two.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QChar('\r'), QChar('\n'));
  return shown;
}

}  // namespace

void TMessageBoxPrompter::ShowError(const std::string& caption, const std::string& text) {
  QMessageBox::critical(parent_, Shown(caption), Shown(text));
}

void TMessageBoxPrompter::ShowInformation(const std::string& caption, const std::string& text) {
  QMessageBox::information(parent_, Shown(caption), Shown(text));
}

bool TMessageBoxPrompter::AskYesNo(const std::string& caption, const std::string& text) {
  return QMessageBox::question(parent_, Shown(caption), Shown(text), QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Yes) == QMessageBox::Yes;
}

bool TMessageBoxPrompter::AskYesNoDontAsk(const std::string& caption, const std::string& question,
                                          const std::string& note, bool& dont_ask) {
  QMessageBox box(QMessageBox::Question, Shown(caption), Shown(question), QMessageBox::Yes | QMessageBox::No, parent_);
  // Yes is the default button, so pressing Enter agrees.
  box.setDefaultButton(QMessageBox::Yes);
  box.setInformativeText(Shown(note));
  auto* check = new QCheckBox(QStringLiteral("&Don't ask me this again"));
  // The box takes ownership of the check box, which is why the raw new is not deleted here.
  box.setCheckBox(check);
  const bool yes = box.exec() == QMessageBox::Yes;
  // A ticked box answered No still leaves dont_ask false.
  dont_ask = yes && check->isChecked();
  return yes;
}

}  // namespace host
