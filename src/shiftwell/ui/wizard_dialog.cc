/*
 * Builds and drives the migration wizard, a Qt dialog whose pages sit in one stacked widget; the
 * index of each page is its TWizardPage value. Next and Back choose the following page from the
 * mode and destination radio buttons, and Next checks the current page first: files and folders
 * must exist and at least one unit must be ticked. Every page change goes through SetPage, which
 * refreshes the caption and the enabled state of the buttons. The shared TReplaceOptions are read
 * into the controls on the first show only, and Finish writes them back. The Preview button runs
 * the injected preview function on ChosenOptions(). Settings, histories and the default backup
 * folder are kept between the steps and across runs.
 */
#include "shiftwell/ui/wizard_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <filesystem>
#include <optional>

#include "ide/ide_utils.h"
#include "platform/rtl/ascii.h"
#include "platform/rtl/format.h"
#include "platform/rtl/prompter.h"
#include "platform/rtl/reg_ini_file.h"
#include "shiftwell/file_utils.h"
#include "shiftwell/replace_options.h"
#include "shiftwell/rexpert_res.h"
#include "shiftwell/ui/preview_dialog.h"

namespace shiftwell::ui {
namespace {

// Q and S convert between std::string and QString in both directions.
QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string S(const QString& text) { return text.toStdString(); }

// The code pages offered in cbCodePage; each item shows the number as its text and also holds it
// as item data, which findData and currentData use later.
const int kCodePages[] = {874, 932, 936, 949, 950, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258};

// Creates a named label; the parent only matters until a layout reparents the label to its page.
QLabel* NewLabel(QWidget* parent, const char* name, const QString& text, bool wrap = false) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setWordWrap(wrap);
  return label;
}

// Sets the objectName that tests and findChild look controls up by, and passes the widget through
// so it can be created and named in one expression.
template <typename T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

// Reads every entry of a combo box in list order. This form is what the history helpers and
// SaveSettings take.
std::vector<std::string> ComboItems(const QComboBox* combo) {
  std::vector<std::string> items;
  for (int i = 0; i < combo->count(); ++i) items.push_back(S(combo->itemText(i)));
  return items;
}

// Replaces the list entries but puts the edit text back, because clear() on an editable combo
// would otherwise drop what the user typed.
void SetComboItems(QComboBox* combo, const std::vector<std::string>& items) {
  const QString text = combo->currentText();
  combo->clear();
  for (const std::string& item : items) combo->addItem(Q(item));
  combo->setEditText(text);
}

}  // namespace

// Holds pointers to the widgets that the methods read after BuildPages. Qt parents own all of
// them, so this struct owns none; pointers to controls that are only wired in BuildPages are not
// stored.
struct TWizardDialog::Controls {
  QStackedWidget* pages = nullptr;  // StepsPageControl
  QPushButton *btPrev, *btNext, *btFinish, *btCancel;
  // Step 1
  QLabel *Label1, *Label2;
  QRadioButton *rbModeReplace, *rbModeRestore;
  // Step 2
  QLineEdit* edUndoFile;
  QRadioButton *rbDestProject, *rbDestFolder;
  // Step 3
  QListWidget* lbModules;
  QComboBox* cbDirectory;
  QCheckBox* chSubDirs;
  // Step 4
  QCheckBox *chMakeBackup, *chWriteLog, *chViewLog;
  QLabel *lBackupFolder, *lblLogNote;
  QComboBox* cbBackupDir;
  QPushButton* btBrowseBackFolder;
  QLineEdit* edPairsFile;
  QComboBox* cbCodePage;
  QCheckBox *chSkipUnreadableForms, *chSkipMissingUnits;
  // Final step
  QLabel* lSummary;
  QPushButton* btPreview;
};

// The order matters: the widgets must exist before ConnectControls can wire them, and SetPage last
// sets the first caption and button states.
TWizardDialog::TWizardDialog(rtl::Prompter& prompter, QWidget* parent)
    : QDialog(parent), prompter_(prompter), c_(std::make_unique<Controls>()) {
  // Window caption until UpdateCaption replaces it in the SetPage call below.
  setObjectName("WizardForm");
  setWindowTitle("BDE Migration Wizard");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  BuildPages();
  ConnectControls();
  SetPage(TWizardPage::Step1);
}

TWizardDialog::~TWizardDialog() = default;

void TWizardDialog::BuildPages() {
  auto* root = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  image1_ = NewLabel(this, "Image1", QString());
  image1_->setFixedSize(120 + 2, 260 + 2);  // the picture inside its frame
  image1_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  top->addWidget(image1_, 0, Qt::AlignTop);
  // Page indices follow the order of the new_page calls below. Page() and SetPage cast between
  // these indices and TWizardPage, so the enum and these calls must stay in the same order.
  c_->pages = Named(new QStackedWidget(this), "StepsPageControl");
  top->addWidget(c_->pages, 1);
  root->addLayout(top, 1);
  auto* bevel = Named(new QFrame(this), "Bevel1");
  bevel->setFrameShape(QFrame::HLine);
  bevel->setFrameShadow(QFrame::Sunken);
  root->addWidget(bevel);

  QFont bold = font();
  bold.setBold(true);
  // Makes one page: a bold heading, then the layout the caller fills. The caption is kept as the
  // page's window title. The lambda captures `bold` by reference, so it must only run inside this
  // method.
  const auto new_page = [&](const char* name, const char* caption, const char* heading) {
    auto* page = Named(new QWidget, name);
    page->setWindowTitle(caption);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 0, 0, 0);
    QLabel* label = NewLabel(page, "Heading", heading);
    label->setFont(bold);
    layout->addWidget(label);
    layout->addSpacing(6);
    c_->pages->addWidget(page);
    return layout;
  };

  QVBoxLayout* l = new_page("Step1Sheet", "Step 1", "Step 1 - Select mode");
  c_->Label1 = NewLabel(c_->pages, "Label1", "Welcome to BDE Migration Wizard");
  c_->Label1->setFont(bold);
  c_->Label1->setAlignment(Qt::AlignHCenter);
  l->addWidget(c_->Label1);
  c_->Label2 = NewLabel(c_->pages, "Label2", QString(), true);
  l->addWidget(c_->Label2);
  l->addWidget(
      NewLabel(c_->pages, "Label11",
               "If some problems occur while replacing you can restore your project from backup files. However "
               "it is highly recommended to make reserve copy of your project before running replace process.",
               true));
  l->addSpacing(6);
  // Each pair of radio buttons ends up on its own page. Qt's auto-exclusivity works per parent
  // widget, so the mode pair and the destination pair do not clear each other.
  c_->rbModeReplace = Named(new QRadioButton("&Replace BDE components"), "rbModeReplace");
  c_->rbModeReplace->setChecked(true);
  l->addWidget(c_->rbModeReplace);
  c_->rbModeRestore = Named(new QRadioButton("R&estore original files from backup"), "rbModeRestore");
  l->addWidget(c_->rbModeRestore);
  l->addStretch();

  l = new_page("Step2RestoreSheet", "Step 2", "Step 2 - Select backup file");
  QLabel* lUndo = NewLabel(c_->pages, "lUndo", "&Backup file:");
  l->addWidget(lUndo);
  auto* row = new QHBoxLayout;
  c_->edUndoFile = Named(new QLineEdit, "edUndoFile");
  lUndo->setBuddy(c_->edUndoFile);
  row->addWidget(c_->edUndoFile, 1);
  // The browse buttons exist only in this method; their lambdas reach every field they need
  // through c_.
  auto* btRestoreBrowse = Named(new QPushButton("Bro&wse..."), "btRestoreBrowse");
  connect(btRestoreBrowse, &QPushButton::clicked, this, [this] { BrowseUndoFile(); });
  row->addWidget(btRestoreBrowse);
  l->addLayout(row);
  l->addSpacing(6);
  l->addWidget(NewLabel(c_->pages, "Label5",
                        "Note: Backup file is created while replacing if 'Make backup' option is selected.", true));
  l->addStretch();

  l = new_page("Step2ReplaceSheet", "Step 2", "Step 2 - Select location of files to search");
  c_->rbDestProject = Named(new QRadioButton("&Current open project"), "rbDestProject");
  c_->rbDestProject->setChecked(true);
  l->addWidget(c_->rbDestProject);
  c_->rbDestFolder = Named(new QRadioButton("&Disk folder"), "rbDestFolder");
  l->addWidget(c_->rbDestFolder);
  l->addSpacing(6);
  l->addWidget(NewLabel(c_->pages, "Label7",
                        "Note: Using 'Current open project' option gives more information about files.", true));
  l->addStretch();

  l = new_page("Step3ProjSheet", "Step 3", "Step 3 - Select units to replace components");
  // Items get checkboxes when FillUnitList fills the list; the list is empty until the Step3Proj
  // page is first reached.
  c_->lbModules = Named(new QListWidget, "lbModules");
  l->addWidget(c_->lbModules, 1);
  row = new QHBoxLayout;
  auto* btSelect = Named(new QPushButton("Select All"), "btSelect");
  auto* btDeselect = Named(new QPushButton("Deselect All"), "btDeselect");
  connect(btSelect, &QPushButton::clicked, this, [this] { SetAllUnits(true); });
  connect(btDeselect, &QPushButton::clicked, this, [this] { SetAllUnits(false); });
  row->addWidget(btSelect);
  row->addWidget(btDeselect);
  row->addStretch();
  l->addLayout(row);

  l = new_page("Step3DirSheet", "Step 3", "Step 3 - Select folder to search units");
  QLabel* lSource = NewLabel(c_->pages, "lSource", "Target &folder:");
  l->addWidget(lSource);
  row = new QHBoxLayout;
  c_->cbDirectory = Named(new QComboBox, "cbDirectory");
  c_->cbDirectory->setEditable(true);
  // NoInsert keeps Enter from adding typed text to the list. The history only grows in Finish.
  c_->cbDirectory->setInsertPolicy(QComboBox::NoInsert);
  lSource->setBuddy(c_->cbDirectory);
  row->addWidget(c_->cbDirectory, 1);
  auto* btBrowseFolder = Named(new QPushButton("&Browse..."), "btBrowseFolder");
  connect(btBrowseFolder, &QPushButton::clicked, this, [this] { BrowseFolder(c_->cbDirectory); });
  row->addWidget(btBrowseFolder);
  l->addLayout(row);
  c_->chSubDirs = Named(new QCheckBox("Include &subfolders"), "chSubDirs");
  l->addWidget(c_->chSubDirs);
  l->addStretch();

  l = new_page("Step4Sheet", "Step 4", "Step 4 - Set advanced options");
  c_->chMakeBackup = Named(new QCheckBox("&Make backup"), "chMakeBackup");
  c_->chMakeBackup->setChecked(true);
  l->addWidget(c_->chMakeBackup);
  c_->lBackupFolder = NewLabel(c_->pages, "lBackupFolder", "Backup &folder:");
  l->addWidget(c_->lBackupFolder);
  row = new QHBoxLayout;
  c_->cbBackupDir = Named(new QComboBox, "cbBackupDir");
  c_->cbBackupDir->setEditable(true);
  c_->cbBackupDir->setInsertPolicy(QComboBox::NoInsert);
  c_->lBackupFolder->setBuddy(c_->cbBackupDir);
  row->addWidget(c_->cbBackupDir, 1);
  c_->btBrowseBackFolder = Named(new QPushButton("&Browse..."), "btBrowseBackFolder");
  connect(c_->btBrowseBackFolder, &QPushButton::clicked, this, [this] { BrowseFolder(c_->cbBackupDir); });
  row->addWidget(c_->btBrowseBackFolder);
  l->addLayout(row);
  c_->chWriteLog = Named(new QCheckBox("&Write log"), "chWriteLog");
  c_->chWriteLog->setChecked(true);
  l->addWidget(c_->chWriteLog);
  c_->lblLogNote = NewLabel(c_->pages, "lblLogNote",
                            "Note: Log file will be placed in project folder or target folder you selected.", true);
  l->addWidget(c_->lblLogNote);
  c_->chViewLog = Named(new QCheckBox("View log after replace"), "chViewLog");
  l->addWidget(c_->chViewLog);
  // What the engine adds to a run: further class pairs, the project's code page, and
  // going on past unreadable forms and missing units.
  auto* conversion = new QGridLayout;
  QLabel* lPairsFile = NewLabel(c_->pages, "lPairsFile", "Class &pairs file:");
  conversion->addWidget(lPairsFile, 0, 0);
  c_->edPairsFile = Named(new QLineEdit, "edPairsFile");
  lPairsFile->setBuddy(c_->edPairsFile);
  conversion->addWidget(c_->edPairsFile, 0, 1);
  auto* btPairsBrowse = Named(new QPushButton("Br&owse..."), "btPairsBrowse");
  connect(btPairsBrowse, &QPushButton::clicked, this, [this] { BrowsePairsFile(); });
  conversion->addWidget(btPairsBrowse, 0, 2);
  QLabel* lCodePage = NewLabel(c_->pages, "lCodePage", "&Code page:");
  conversion->addWidget(lCodePage, 1, 0);
  c_->cbCodePage = Named(new QComboBox, "cbCodePage");
  // Each item stores the number as its data, so FillFromOptions can find the current code page by
  // value.
  for (const int page : kCodePages) c_->cbCodePage->addItem(QString::number(page), page);
  lCodePage->setBuddy(c_->cbCodePage);
  conversion->addWidget(c_->cbCodePage, 1, 1, Qt::AlignLeft);
  l->addSpacing(4);
  l->addLayout(conversion);
  c_->chSkipUnreadableForms = Named(new QCheckBox("Skip &unreadable forms"), "chSkipUnreadableForms");
  l->addWidget(c_->chSkipUnreadableForms);
  c_->chSkipMissingUnits = Named(new QCheckBox("Skip missing u&nits"), "chSkipMissingUnits");
  l->addWidget(c_->chSkipMissingUnits);
  l->addStretch();

  l = new_page("FinalStepSheet", "Final Step", "Step 5 - Start units converting");
  l->addWidget(NewLabel(c_->pages, "Label15",
                        "If you want to review or change any settings, click Back. Otherwise click Finish to start "
                        "replacing.",
                        true));
  l->addWidget(NewLabel(c_->pages, "LabelSummary", "Summary:"));
  auto* sbSummary = Named(new QScrollArea, "sbSummary");
  sbSummary->setWidgetResizable(true);
  // Created without a parent; setWidget below gives the scroll area ownership. That scroll area
  // lets a long summary scroll instead of stretching the dialog.
  c_->lSummary = NewLabel(nullptr, "lSummary", QString());
  c_->lSummary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  c_->lSummary->setTextInteractionFlags(Qt::TextSelectableByMouse);
  c_->lSummary->setContentsMargins(4, 4, 4, 4);
  sbSummary->setWidget(c_->lSummary);
  l->addWidget(sbSummary, 1);
  row = new QHBoxLayout;
  row->addStretch();
  c_->btPreview = Named(new QPushButton("&Preview..."), "btPreview");
  connect(c_->btPreview, &QPushButton::clicked, this, [this] { Preview(); });
  row->addWidget(c_->btPreview);
  l->addLayout(row);

  // The navigation row sits below the pages on every step; UpdateActions decides which of its
  // buttons are enabled.
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  c_->btPrev = Named(new QPushButton("< Back"), "btPrev");
  c_->btNext = Named(new QPushButton("Next >"), "btNext");
  c_->btFinish = Named(new QPushButton("Finish"), "btFinish");
  c_->btCancel = Named(new QPushButton("Cancel"), "btCancel");
  buttons->addWidget(c_->btPrev);
  buttons->addWidget(c_->btNext);
  buttons->addSpacing(8);
  buttons->addWidget(c_->btFinish);
  buttons->addWidget(c_->btCancel);
  root->addLayout(buttons);
  setMinimumSize(468, 324);
}

// Button clicks go to Next and Back, which check the enabled state themselves. Direct calls from
// code therefore follow the same rules as clicks.
void TWizardDialog::ConnectControls() {
  connect(c_->btNext, &QPushButton::clicked, this, [this] { Next(); });
  connect(c_->btPrev, &QPushButton::clicked, this, [this] { Back(); });
  // Finish writes the options before accept() closes the dialog. done() then clears the unit list.
  connect(c_->btFinish, &QPushButton::clicked, this, [this] {
    Finish();
    accept();
  });
  connect(c_->btCancel, &QPushButton::clicked, this, &QDialog::reject);
  // Either mode button changes the step count at once.
  connect(c_->rbModeReplace, &QRadioButton::toggled, this, [this] {
    UpdateCaption();
    UpdateActions();
  });
  // These fields decide whether Next or the dependent controls are enabled. Each edit re-runs
  // UpdateActions.
  connect(c_->edUndoFile, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
  connect(c_->cbDirectory, &QComboBox::editTextChanged, this, [this] { UpdateActions(); });
  connect(c_->chMakeBackup, &QCheckBox::toggled, this, [this] { UpdateActions(); });
  connect(c_->chWriteLog, &QCheckBox::toggled, this, [this] { UpdateActions(); });
  // Only the user's own typing or choice marks the backup folder as edited, never the
  // dialog filling it.
  connect(c_->cbBackupDir->lineEdit(), &QLineEdit::textEdited, this, [this] { backup_dir_edited_ = true; });
  connect(c_->cbBackupDir, &QComboBox::activated, this, [this] { backup_dir_edited_ = true; });
}

// The Preview button is shown only when both this function and the options are set, so the buttons
// are refreshed right away.
void TWizardDialog::SetPreview(PreviewFunction preview) {
  preview_ = std::move(preview);
  UpdateActions();
}

void TWizardDialog::SetTexts(const std::string& welcome, const std::string& explanation,
                             const std::string& replace_caption) {
  c_->Label1->setText(Q(welcome));
  c_->Label2->setText(Q(explanation));
  c_->rbModeReplace->setText(Q(replace_caption));
}

void TWizardDialog::LoadSettings(const rtl::TRegIniFile& settings, const std::string& section) {
  // A stored position is kept; without one the window system places the dialog.
  if (settings.ValueExists(section, "Left") || settings.ValueExists(section, "Top")) {
    // If only one coordinate is stored, the other keeps the dialog's current one.
    move(settings.ReadInteger(section, "Left", x()), settings.ReadInteger(section, "Top", y()));
  }
  SetComboItems(c_->cbDirectory, HistoryFromSetting(settings.ReadString(section, "DirHistory", "")));
  SetComboItems(c_->cbBackupDir, HistoryFromSetting(settings.ReadString(section, "BackDirHistory", "")));
  // With no stored value, the current radio state is the default. A new dialog therefore starts in
  // replace mode.
  const bool replace = settings.ReadBool(section, "ReplaceMode", c_->rbModeReplace->isChecked());
  (replace ? c_->rbModeReplace : c_->rbModeRestore)->setChecked(true);
  c_->edUndoFile->setText(Q(settings.ReadString(section, "LastUndo", "")));
}

// Saves the position, both folder histories, the mode and an undo file path; LoadSettings reads
// back the same keys.
void TWizardDialog::SaveSettings(rtl::TRegIniFile& settings, const std::string& section) const {
  settings.WriteInteger(section, "Left", x());
  settings.WriteInteger(section, "Top", y());
  settings.WriteString(section, "DirHistory", HistoryToSetting(ComboItems(c_->cbDirectory)));
  settings.WriteString(section, "BackDirHistory", HistoryToSetting(ComboItems(c_->cbBackupDir)));
  settings.WriteBool(section, "ReplaceMode", c_->rbModeReplace->isChecked());
  // The undo file a replace with these settings writes, whatever has just run.
  settings.WriteString(section, "LastUndo",
                       c_->chMakeBackup->isChecked() ? CombinePath(EffectiveBackupFolder(), "RExpert.reu") : "");
}

// The dialog result is mapped to the codes the wizard interface uses.
int TWizardDialog::ShowModal() { return exec() == QDialog::Accepted ? kResultOk : 2; }

// Replace mode reports 0.
int TWizardDialog::Mode() const { return c_->rbModeRestore->isChecked() ? kModeRestore : 0; }

std::string TWizardDialog::UndoFile() const { return S(c_->edUndoFile->text()); }

// Valid only because the page indices match TWizardPage; see BuildPages.
TWizardPage TWizardDialog::Page() const { return static_cast<TWizardPage>(c_->pages->currentIndex()); }

// shown_ makes the options load only on the first show. If the dialog is hidden and shown again,
// the user's edits stay.
void TWizardDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (shown_) return;
  shown_ = true;
  FillFromOptions();
}

// Reads the open project's file name once per first show. BaseFolder and the project destination
// rely on this name, and with no project the project option is disabled.
void TWizardDialog::FillFromOptions() {
  project_file_ = ide::TIDEUtils::GetProjectFileName();
  const bool project_open = !project_file_.empty();
  c_->rbDestProject->setEnabled(project_open);
  if (options_) {
    (project_open && options_->Dest == 0 ? c_->rbDestProject : c_->rbDestFolder)->setChecked(true);
    c_->cbDirectory->setEditText(Q(options_->Directory));
    c_->chSubDirs->setChecked(options_->IncludeSubDirs);
    c_->chMakeBackup->setChecked(options_->MakeBackup);
    c_->chWriteLog->setChecked(options_->WriteLog);
    c_->chViewLog->setChecked(options_->ViewLog);
    c_->edPairsFile->setText(Q(options_->PairsFile));
    const int code_page = c_->cbCodePage->findData(options_->CodePage);
    // If the stored code page is not in kCodePages, the entry whose data is 1252 is selected.
    c_->cbCodePage->setCurrentIndex(code_page >= 0 ? code_page : c_->cbCodePage->findData(1252));
    c_->chSkipUnreadableForms->setChecked(options_->SkipUnreadableForms);
    c_->chSkipMissingUnits->setChecked(options_->SkipMissingUnits);
  } else if (!project_open) {
    c_->rbDestFolder->setChecked(true);
  }
  // A programmatic edit does not emit textEdited, so this leaves backup_dir_edited_ unchanged.
  // SetDefaultBackupFolder can still fill in the default later.
  c_->cbBackupDir->setEditText(QString());
  SetPage(TWizardPage::Step1);
}

// Clears the units on every close. The next run's FillUnitList then reads the project again,
// because its early return applies only to a non-empty list.
void TWizardDialog::done(int result) {
  c_->lbModules->clear();
  QDialog::done(result);
}

std::string TWizardDialog::WizardName() const {
  return options_ ? shiftwell::WizardName(*options_) : "BDE Migration Wizard";
}

// Every page change comes here, so the caption and buttons always match the page shown.
void TWizardDialog::SetPage(TWizardPage page) {
  c_->pages->setCurrentIndex(static_cast<int>(page));
  UpdateCaption();
  UpdateActions();
}

void TWizardDialog::UpdateCaption() {
  // The caption depends on the mode as well as the page; that is why a mode toggle also calls
  // this.
  setWindowTitle(Q(StepCaption(WizardName(), Page(), c_->rbModeRestore->isChecked())));
}

// Next is disabled on the last page and while a required field is empty. For example, on
// Step2Restore an empty undo file field disables Next; on Step3Dir an empty folder text does the
// same.
void TWizardDialog::UpdateActions() {
  const TWizardPage page = Page();
  c_->btPrev->setEnabled(page != TWizardPage::Step1);
  bool next = page != TWizardPage::FinalStep;
  if (page == TWizardPage::Step2Restore) next = !c_->edUndoFile->text().isEmpty();
  if (page == TWizardPage::Step3Dir) next = !c_->cbDirectory->currentText().isEmpty();
  c_->btNext->setEnabled(next);
  c_->btFinish->setEnabled(page == TWizardPage::FinalStep);
  // Preview is offered only for a replace, and only with a preview function and options set.
  c_->btPreview->setVisible(preview_ && options_ && c_->rbModeReplace->isChecked());
  const bool backup = c_->chMakeBackup->isChecked();
  c_->lBackupFolder->setEnabled(backup);
  c_->cbBackupDir->setEnabled(backup);
  c_->btBrowseBackFolder->setEnabled(backup);
  const bool log = c_->chWriteLog->isChecked();
  c_->chViewLog->setEnabled(log);
  c_->lblLogNote->setEnabled(log);
}

void TWizardDialog::Next() {
  // Makes direct calls, such as those from the screenshot tool, follow the same enabled rules as a
  // click.
  if (!c_->btNext->isEnabled()) return;
  namespace fs = std::filesystem;
  // Filesystem checks use error codes, so a path that cannot be examined counts as missing instead
  // of throwing.
  std::error_code error;
  switch (Page()) {
    case TWizardPage::Step1:
      SetPage(c_->rbModeRestore->isChecked() ? TWizardPage::Step2Restore : TWizardPage::Step2Replace);
      break;
    case TWizardPage::Step2Restore:
      // Stays on the page and moves focus to the bad field, so the user can correct it.
      if (!fs::is_regular_file(UndoFile(), error)) {
        prompter_.ShowInformation(WizardName(), rtl::Format(LoadMessage(kMsgUndoFileMissing), {UndoFile()}));
        c_->edUndoFile->setFocus();
        return;
      }
      // The restore summary is built here, because the final page shows whatever text was last
      // set.
      c_->lSummary->setText(Q(RestoreSummary(UndoFile())));
      SetPage(TWizardPage::FinalStep);
      break;
    case TWizardPage::Step2Replace:
      if (c_->rbDestProject->isChecked()) {
        // The list is filled only on the way into the project units page.
        FillUnitList();
        SetPage(TWizardPage::Step3Proj);
      } else {
        SetPage(TWizardPage::Step3Dir);
      }
      break;
    case TWizardPage::Step3Proj:
      if (!AnyUnitTicked()) {
        prompter_.ShowInformation("Information", LoadMessage(kMsgSelectUnit));
        c_->lbModules->setFocus();
        return;
      }
      // The default backup folder is set only once the base folder is known: the project's folder
      // or the checked target folder.
      SetDefaultBackupFolder();
      SetPage(TWizardPage::Step4);
      break;
    case TWizardPage::Step3Dir: {
      const std::string folder = S(c_->cbDirectory->currentText());
      if (!fs::is_directory(folder, error)) {
        prompter_.ShowInformation(WizardName(), rtl::Format(LoadMessage(kMsgTargetDirMissing), {folder}));
        c_->cbDirectory->setFocus();
        return;
      }
      SetDefaultBackupFolder();
      SetPage(TWizardPage::Step4);
      break;
    }
    // Collects every Step 4 choice, plus the source and the ticked units, into the summary text
    // for the final page.
    case TWizardPage::Step4: {
      // A class pairs file is read only when the run starts; a missing one is caught here.
      const std::string pairs = S(c_->edPairsFile->text());
      if (!pairs.empty() && !fs::is_regular_file(pairs, error)) {
        prompter_.ShowInformation(WizardName(), rtl::Format(LoadMessage(kMsgPairsFileMissing), {pairs}));
        c_->edPairsFile->setFocus();
        return;
      }
      TReplaceSummary summary;
      // Without shared options, the summary uses a fixed library name.
      summary.library = options_ ? options_->Name : "BDE";
      summary.project = c_->rbDestProject->isChecked();
      summary.folder = S(c_->cbDirectory->currentText());
      summary.make_backup = c_->chMakeBackup->isChecked();
      summary.backup_folder = EffectiveBackupFolder();
      summary.write_log = c_->chWriteLog->isChecked();
      summary.view_log = c_->chViewLog->isChecked();
      summary.pairs_file = pairs;
      summary.code_page = c_->cbCodePage->currentData().toInt();
      summary.skip_unreadable_forms = c_->chSkipUnreadableForms->isChecked();
      summary.skip_missing_units = c_->chSkipMissingUnits->isChecked();
      summary.units = TickedUnits();
      c_->lSummary->setText(Q(ReplaceSummary(summary)));
      SetPage(TWizardPage::FinalStep);
      break;
    }
    case TWizardPage::FinalStep:
      break;
  }
}

// Mirrors the branches of Next, so Back returns to the page that led here. For example, FinalStep
// goes back to Step2Restore in restore mode and to Step4 in replace mode.
void TWizardDialog::Back() {
  switch (Page()) {
    case TWizardPage::Step1:
      return;
    case TWizardPage::Step2Restore:
    case TWizardPage::Step2Replace:
      SetPage(TWizardPage::Step1);
      break;
    case TWizardPage::Step3Proj:
    case TWizardPage::Step3Dir:
      SetPage(TWizardPage::Step2Replace);
      break;
    case TWizardPage::Step4:
      SetPage(c_->rbDestProject->isChecked() ? TWizardPage::Step3Proj : TWizardPage::Step3Dir);
      break;
    case TWizardPage::FinalStep:
      SetPage(c_->rbModeRestore->isChecked() ? TWizardPage::Step2Restore : TWizardPage::Step4);
      break;
  }
}

// Dereferences options_ without a check, so callers must test it first, as Finish and Preview do.
TReplaceOptions TWizardDialog::ChosenOptions() const {
  TReplaceOptions chosen = *options_;
  if (c_->rbDestProject->isChecked()) {
    chosen.Dest = 0;
    // For a folder destination the unit list is left as it was in the shared options.
    chosen.UnitList = TickedUnits();
  } else {
    chosen.Dest = 1;
  }
  chosen.Directory = S(c_->cbDirectory->currentText());
  chosen.IncludeSubDirs = c_->chSubDirs->isChecked();
  chosen.MakeBackup = c_->chMakeBackup->isChecked();
  chosen.BackupDir = EffectiveBackupFolder();
  chosen.WriteLog = c_->chWriteLog->isChecked();
  chosen.ViewLog = c_->chViewLog->isChecked();
  chosen.PairsFile = S(c_->edPairsFile->text());
  chosen.CodePage = c_->cbCodePage->currentData().toInt();
  chosen.SkipUnreadableForms = c_->chSkipUnreadableForms->isChecked();
  chosen.SkipMissingUnits = c_->chSkipMissingUnits->isChecked();
  return chosen;
}

void TWizardDialog::Finish() {
  // Without options nothing is written. The Finish button's handler still calls accept().
  if (!options_) return;
  *options_ = ChosenOptions();
  if (c_->rbDestProject->isChecked()) {
    // Goes backwards so that taking an item out does not shift the indices of items still to be
    // checked.
    for (int i = c_->lbModules->count() - 1; i >= 0; --i) {
      if (c_->lbModules->item(i)->checkState() != Qt::Checked) delete c_->lbModules->takeItem(i);
    }
  }
  // Adds the current text of each folder combo to its history, so SaveSettings stores it.
  for (QComboBox* combo : {c_->cbDirectory, c_->cbBackupDir}) {
    std::vector<std::string> history = ComboItems(combo);
    AddToHistory(history, S(combo->currentText()));
    SetComboItems(combo, history);
  }
}

void TWizardDialog::Preview() {
  if (!preview_ || !options_) return;
  std::string text;
  std::optional<std::string> error;
  // The override cursor is restored before any message appears, including after an exception.
  QApplication::setOverrideCursor(Qt::WaitCursor);  // the dry run converts every unit
  try {
    // Only std::exception-derived errors are caught and shown; the dialog stays on its page.
    text = preview_(ChosenOptions());
  } catch (const std::exception& e) {
    error = e.what();
  }
  QApplication::restoreOverrideCursor();
  if (error) {
    prompter_.ShowError(WizardName(), *error);
    return;
  }
  // The viewer is modal, so Preview returns only after it closes.
  TPreviewDialog viewer(Q(WizardName() + " - Preview"), text, this);
  viewer.exec();
}

void TWizardDialog::FillUnitList() {
  // If the list already has items, it is not refilled. A Back followed by Next therefore keeps the
  // user's ticks, and done() empties it on close.
  if (c_->lbModules->count() > 0) return;  // a trip back keeps the ticks
  for (int i = 0; i < ide::TIDEUtils::GetProjectModuleCount(); ++i) {
    std::string module;
    ide::TIDEUtils::GetProjectModuleFileName(i, module);
    // Keeps only modules with a .PAS extension, compared in upper case so the case of the file
    // name does not matter.
    if (module.empty() || rtl::UpperCase(ExtractFileExt(module)) != ".PAS") continue;
    auto* item = new QListWidgetItem(Q(ExtractFileName(module)), c_->lbModules);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  }
  // A newly read list starts with every unit ticked.
  SetAllUnits(true);
}

void TWizardDialog::SetAllUnits(bool ticked) {
  for (int i = 0; i < c_->lbModules->count(); ++i) {
    c_->lbModules->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
  }
}

// Builds the whole list of ticked units just to test whether it is empty.
bool TWizardDialog::AnyUnitTicked() const { return !TickedUnits().empty(); }

std::vector<std::string> TWizardDialog::TickedUnits() const {
  std::vector<std::string> units;
  for (int i = 0; i < c_->lbModules->count(); ++i) {
    const QListWidgetItem* item = c_->lbModules->item(i);
    if (item->checkState() == Qt::Checked) units.push_back(S(item->text()));
  }
  return units;
}

// The project's folder for a project destination, otherwise the folder text as typed.
std::string TWizardDialog::BaseFolder() const {
  return c_->rbDestProject->isChecked() ? ExtractFileDir(project_file_) : S(c_->cbDirectory->currentText());
}

void TWizardDialog::SetDefaultBackupFolder() {
  // A backup folder the user chose is never overwritten; otherwise it follows the current base
  // folder with RBackup added.
  if (!backup_dir_edited_) c_->cbBackupDir->setEditText(Q(CombinePath(BaseFolder(), "RBackup")));
}

// What the combo shows is resolved against the base folder by the shared helper.
std::string TWizardDialog::EffectiveBackupFolder() const {
  return shiftwell::EffectiveBackupFolder(S(c_->cbBackupDir->currentText()), BaseFolder());
}

void TWizardDialog::BrowseFolder(QComboBox* combo) {
  std::string folder;
  if (!prompter_.ChooseFolder("Select directory", folder)) return;
  combo->setEditText(Q(folder));
  // setEditText does not emit textEdited, so a picked backup folder is marked as edited here by
  // hand.
  if (combo == c_->cbBackupDir) backup_dir_edited_ = true;
}

void TWizardDialog::BrowseUndoFile() {
  std::string file;
  // The picker starts in the folder of the current entry. The filter pairs descriptions and
  // patterns separated by '|'.
  if (!prompter_.ChooseFile("Open", ExtractFileDir(UndoFile()), "Undo files (*.reu)|*.reu|All files (*.*)|*.*", file)) {
    return;
  }
  c_->edUndoFile->setText(Q(file));
}

void TWizardDialog::BrowsePairsFile() {
  std::string file;
  if (!prompter_.ChooseFile("Open", ExtractFileDir(S(c_->edPairsFile->text())),
                            "Class pairs (*.txt)|*.txt|All files (*.*)|*.*", file)) {
    return;
  }
  c_->edPairsFile->setText(Q(file));
}

}  // namespace shiftwell::ui
