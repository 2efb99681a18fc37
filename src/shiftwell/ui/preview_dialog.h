#pragma once

#include <QDialog>
#include <QString>
#include <string>

namespace shiftwell::ui {

// The read-only viewer of a replace's preview: the patch and the dropped-property report
// in a fixed-pitch font, without line wrap, added lines in green and removed ones in red,
// and a Close button.
class TPreviewDialog final : public QDialog {
 public:
  // `preview` as the dry run returns it; its CR characters are not shown, and an empty
  // one says that no file would change.
  TPreviewDialog(const QString& caption, const std::string& preview, QWidget* parent = nullptr);
};

}  // namespace shiftwell::ui
