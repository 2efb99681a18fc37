/*
 * Builds the Yes/No confirmation dialog in code: a question icon beside the question and note in a
 * grid, then the don't-ask check box, a sunken rule and centred buttons. The labels start with
 * placeholder text, which SetTexts replaces before the dialog is shown. After exec, the caller
 * reads the check box through DontAsk.
 */
#include "shiftwell/ui/save_warn.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace shiftwell::ui {

TSaveWarnForm::TSaveWarnForm(QWidget* parent) : QDialog(parent) {
  setObjectName("SaveWarnForm");
  setWindowTitle("BDE Migration Wizard");
  // Only title and close hints, so there are no minimise or maximise buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* root = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  auto* image = new QLabel(this);
  image->setObjectName("Image1");
  image->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(30, 30));
  image->setFixedSize(30, 30);
  // The icon spans both grid rows, beside the question and the note.
  grid->addWidget(image, 0, 0, 2, 1, Qt::AlignTop);
  lblWarn_ = new QLabel("All modified files will be saved. Continue?", this);
  lblWarn_->setObjectName("lblWarn");
  // The question spans columns 1 and 2. The row below splits into the "Note:" label and the
  // wrapped note text.
  grid->addWidget(lblWarn_, 0, 1, 1, 2);
  auto* note = new QLabel("Note:", this);
  note->setObjectName("Label2");
  grid->addWidget(note, 1, 1, Qt::AlignTop);
  lblNote_ = new QLabel("lblNote", this);
  lblNote_->setObjectName("lblNote");
  lblNote_->setWordWrap(true);
  grid->addWidget(lblNote_, 1, 2);
  // Column 2, the note text, takes all extra width.
  grid->setColumnStretch(2, 1);
  grid->setHorizontalSpacing(10);
  root->addLayout(grid);
  chkDontAsk_ = new QCheckBox("&Don't ask me this again", this);
  chkDontAsk_->setObjectName("chkDontAsk");
  root->addWidget(chkDontAsk_);
  root->addStretch();
  auto* bevel = new QFrame(this);
  bevel->setObjectName("Bevel1");
  bevel->setFrameShape(QFrame::HLine);
  bevel->setFrameShadow(QFrame::Sunken);
  root->addWidget(bevel);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* yes = new QPushButton("&Yes", this);
  yes->setObjectName("OKBtn");
  // Enter triggers Yes.
  yes->setDefault(true);
  auto* no = new QPushButton("&No", this);
  no->setObjectName("CancelBtn");
  connect(yes, &QPushButton::clicked, this, &QDialog::accept);
  connect(no, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(yes);
  buttons->addWidget(no);
  buttons->addStretch();
  root->addLayout(buttons);
  resize(302, 143);
  // The minimum equals the initial size, so the dialog can grow but never shrinks below it.
  setMinimumSize(302, 143);
}

// Replaces the title and both texts; the constructor's texts are only defaults.
void TSaveWarnForm::SetTexts(const std::string& caption, const std::string& question, const std::string& note) {
  setWindowTitle(QString::fromStdString(caption));
  lblWarn_->setText(QString::fromStdString(question));
  lblNote_->setText(QString::fromStdString(note));
}

// Read after exec. The box keeps its state whether Yes or No closed the dialog.
bool TSaveWarnForm::DontAsk() const { return chkDontAsk_->isChecked(); }

}  // namespace shiftwell::ui
