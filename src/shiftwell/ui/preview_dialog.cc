/*
 * Shows a preview text in a read-only, unwrapped, fixed-pitch editor. TDiffHighlighter colours its
 * document line by line. The Close button rejects the dialog.
 */
#include "shiftwell/ui/preview_dialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QSyntaxHighlighter>
#include <QVBoxLayout>

namespace shiftwell::ui {
namespace {

// Colours a unified diff's added and removed lines, also those of a binary form, which
// the preview puts behind "# "; the file headers "+++" and "---" stay plain.
class TDiffHighlighter final : public QSyntaxHighlighter {
 public:
  using QSyntaxHighlighter::QSyntaxHighlighter;

 protected:
  void highlightBlock(const QString& text) override {
    // A leading "# " is looked past, so "# +x" is coloured like "+x", though the colour still
    // covers the whole line, prefix included.
    const QStringView line = text.startsWith(QLatin1String("# ")) ? QStringView(text).mid(2) : QStringView(text);
    // Headers are checked first, because "+++" and "---" would otherwise match the single '+' and
    // '-' tests below.
    if (line.startsWith(QLatin1String("+++")) || line.startsWith(QLatin1String("---"))) return;
    if (line.startsWith(u'+')) setFormat(0, text.size(), QColor(0, 128, 0));
    if (line.startsWith(u'-')) setFormat(0, text.size(), QColor(192, 0, 0));
  }
};

}  // namespace

TPreviewDialog::TPreviewDialog(const QString& caption, const std::string& preview, QWidget* parent) : QDialog(parent) {
  setObjectName("PreviewForm");
  setWindowTitle(caption);
  auto* root = new QVBoxLayout(this);
  auto* edPreview = new QPlainTextEdit(this);
  edPreview->setObjectName("edPreview");
  edPreview->setReadOnly(true);
  edPreview->setLineWrapMode(QPlainTextEdit::NoWrap);
  edPreview->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // Parented to the document, which owns it.
  new TDiffHighlighter(edPreview->document());
  // CRs are removed so CRLF text shows no stray characters at line ends. An empty preview shows a
  // fixed message instead.
  QString text = QString::fromStdString(preview).remove(u'\r');
  edPreview->setPlainText(text.isEmpty() ? QStringLiteral("No file would change.") : text);
  root->addWidget(edPreview, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->setObjectName("buttons");
  // Close maps to reject, so exec returns Rejected.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  root->addWidget(buttons);
  resize(800, 560);
}

}  // namespace shiftwell::ui
