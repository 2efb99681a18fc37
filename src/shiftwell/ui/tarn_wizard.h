#pragma once

#include <QPixmap>

#include "shiftwell/ui/wizard_dialog.h"

namespace shiftwell::ui {

// The 120 x 260 side picture of the wizard: a data store handed over to another, drawn
// here rather than loaded.
QPixmap DrawWizardPicture();

// The wizard dialog the expert makes: the base dialog with its side picture.
class TTarnWizardForm final : public TWizardDialog {
 public:
  explicit TTarnWizardForm(rtl::Prompter& prompter, QWidget* parent = nullptr);
};

}  // namespace shiftwell::ui
