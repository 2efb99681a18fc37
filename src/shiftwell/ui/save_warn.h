#pragma once

#include <QDialog>
#include <string>

class QCheckBox;
class QLabel;

namespace shiftwell::ui {

// The small Yes/No dialog that tells what a run will do to the open project, with the
// box "Don't ask me this again". Yes closes it as accepted, No and Escape as rejected.
class TSaveWarnForm final : public QDialog {
 public:
  explicit TSaveWarnForm(QWidget* parent = nullptr);

  void SetTexts(const std::string& caption, const std::string& question, const std::string& note);
  bool DontAsk() const;

 private:
  QLabel* lblWarn_;
  QLabel* lblNote_;
  QCheckBox* chkDontAsk_;
};

}  // namespace shiftwell::ui
