/*
 * Runs the package wizard dialog: a page control stepped by Next, Back and Repeat, with the title
 * and button visibility set by UpdateStep and button enabling by UpdateActions. Enabling is not
 * wired to each control. An application-wide event filter restarts a zero-interval single-shot
 * timer, so UpdateActions runs once the event queue drains. On first show, InitDialog fills the
 * controls from the IDE's project, the palette pages and the stored settings. Closing asks for
 * confirmation from the connection step until a generation finishes, and destruction hands written
 * units to the IDE.
 */
#include "wrapsmith/ui/package_wizard_form.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>
#include <filesystem>

#include "ide/application_prompter.h"
#include "ide/ide_utils.h"
#include "platform/rtl/ascii.h"
#include "platform/strand/strand.h"
#include "wrapsmith/messages.h"
#include "wrapsmith/ui/qt_text.h"
#include "wrapsmith/ui/wizard_controls.h"
#include "wrapsmith/ui/wizard_prompter.h"

namespace wrapsmith::ui {
namespace {

// Indexes of the page control. The finish page, 5, lies past last_step_, which is 4.
constexpr int kConnectionPage = 1;
constexpr int kPackagesPage = 2;
constexpr int kFilesPage = 4;
constexpr int kFinishPage = 5;

constexpr const char* kConfirmClose = "Do you really want to close Wrapsmith?";
// Where the library's help collection and the wizard's topic would be.
constexpr const char* kHelpCollection = "/usr/share/doc/tarnkit/tarnkit.qhc";
constexpr const char* kHelpTopic = "qthelp://velmora.tarnkit/doc/Tarnkit/Package_Wizard.htm";

// Used both as the window title and as the caption of every prompt.
std::string Caption() { return LoadMessage(kMsgWrapsmith); }

std::string Trimmed(const QString& text) { return S(text.trimmed()); }

void InstallWaitCursor() {
  // Maps strand's wait-cursor hook onto Qt's override-cursor stack. Each true pushes a cursor and
  // each false pops one, so the calls must come in pairs.
  strand::SetWaitCursorHandler([](bool waiting) {
    if (waiting) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
      QApplication::restoreOverrideCursor();
    }
  });
}

}  // namespace

// The pixel font is set before the controls are built so they inherit it. catalog_ is built from
// session_, which the header declares before it.
TPackageWizardForm::TPackageWizardForm(rtl::Prompter& prompter, std::filesystem::path settings_path)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      prompter_(prompter),
      c_(std::make_unique<TPackageWizardControls>()),
      reg_ini_(settings_path),
      connect_dialog_(std::make_unique<tarnkit::TConnectDialog>(settings_path)) {
  setObjectName("PackageWizardForm");
  QFont font = this->font();
  font.setPixelSize(11);
  setFont(font);
  BuildWizardControls(this, *c_);
  setFixedSize(472, 323);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
  session_.LoginPrompt = false;
  connect_dialog_->SetConnection(&session_);
  connect_dialog_->SetUseServerHistory(false);
  TPackageTree* tree = c_->twPackages;
  tree->SetCatalog(&catalog_);
  tree->AllPackages = [this] { return c_->rbAllPackages->isChecked(); };
  tree->OnSelectionChanged = [this] { selection_changed_ = true; };
  tree->OnError = [this](const std::string& message) { ShowException(message); };
  ConnectHandlers();
  InstallWaitCursor();
  // A zero-interval single-shot timer fires once pending events are handled; the application-wide
  // filter below restarts it.
  idle_.setSingleShot(true);
  idle_.setInterval(0);
  connect(&idle_, &QTimer::timeout, this, [this] { UpdateActions(); });
  qApp->installEventFilter(this);
}

TPackageWizardForm::~TPackageWizardForm() {
  // The filter and the timer go first, and signals and tree callbacks are cut, so events raised
  // while the message boxes below are shown do not reach handlers of this form.
  qApp->removeEventFilter(this);
  idle_.stop();
  for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
  c_->twPackages->OnError = nullptr;
  c_->twPackages->OnSelectionChanged = nullptr;
  try {
    HandOverFiles();
  } catch (const std::exception& e) {
    ShowException(e.what());
  }
  // Each step reports its own error, so a failed hand-over still lets the connection be saved.
  try {
    SaveConnection(false);
  } catch (const std::exception& e) {
    ShowException(e.what());
  }
}

std::unique_ptr<TPackageWizard> TPackageWizardForm::Create() {
  // One prompter is shared by every dialog Create makes, and the default settings path is used.
  static TWizardPrompter prompter;  // keeps nothing: forwards to the IDE's message boxes
  return std::make_unique<TPackageWizardForm>(prompter);
}

int TPackageWizardForm::ShowModal() { return exec(); }

int TPackageWizardForm::StepIndex() const { return c_->StepsPageControl->currentIndex(); }

int TPackageWizardForm::CheckedPackageCount() const { return c_->twPackages->CheckedPackageCount(); }

void TPackageWizardForm::ConnectHandlers() {
  TPackageWizardControls& c = *c_;
  connect(c.btNext, &QPushButton::clicked, this, [this] { Next(); });
  connect(c.btPrev, &QPushButton::clicked, this, [this] { Back(); });
  connect(c.btGenerate, &QPushButton::clicked, this, [this] { Generate(); });
  connect(c.btRepeat, &QPushButton::clicked, this, [this] { Repeat(); });
  connect(c.btHelp, &QPushButton::clicked, this, [this] { Help(); });
  connect(c.btCancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(c.btFinish, &QPushButton::clicked, this, [this] { accept(); });
  connect(c.btBrowseDir, &QPushButton::clicked, this, [this] { BrowseDir(); });
  // The image folder's enabling depends on the components and resource boxes and on the target
  // buttons, so any of the five reruns ComponentsClick.
  for (QAbstractButton* b : {static_cast<QAbstractButton*>(c.cbComponents), static_cast<QAbstractButton*>(c.cbResFiles),
                             static_cast<QAbstractButton*>(c.rbWin32), static_cast<QAbstractButton*>(c.rbCLR),
                             static_cast<QAbstractButton*>(c.rbBoth)}) {
    connect(b, &QAbstractButton::toggled, this, [this] { ComponentsClick(); });
  }
  for (QRadioButton* radio : {c.rbUserPackages, c.rbAllPackages}) {
    // clicked, unlike toggled, is not emitted by setChecked, so restoring settings does not reload
    // the tree.
    connect(radio, &QRadioButton::clicked, this, [this] { LoadPackages(true); });
  }
  connect(c.edUsername, &QLineEdit::textChanged, this,
          [this](const QString& text) { ConnectionEdited([&] { session_.Username = S(text); }); });
  connect(c.edPassword, &QLineEdit::textChanged, this,
          [this](const QString& text) { ConnectionEdited([&] { session_.Password = S(text); }); });
  connect(c.edServer, &QComboBox::editTextChanged, this,
          [this](const QString& text) { ConnectionEdited([&] { session_.Server = S(text); }); });
  connect(c.edHome, &QComboBox::currentTextChanged, this,
          [this] { ConnectionEdited([&] { session_.HomeName = SelectedHomeName(); }); });
  for (QComboBox* part : {c.edHost, c.edPort, c.edSid}) {
    connect(part, &QComboBox::editTextChanged, this, [this] { ConnectionEdited([&] { ComposeServer(); }); });
  }
  for (TDropDownCombo* list : {c.edServer, c.edHost, c.edPort, c.edSid})
    list->OnDropDown = [this] { FillServerList(); };
  connect(c.cbDirect, &QCheckBox::clicked, this, [this](bool checked) {
    // The session is dropped only when the mode actually changes.
    if (checked != session_.Direct) session_.Disconnect();  // the next "Next >" connects the new way
    session_.Direct = checked;
    UpdateConnectionControls();
  });
  connect(c.cbDetail, &QCheckBox::clicked, this, [this] { DetailClick(); });
  connect(c.btTestConnection, &QPushButton::clicked, this, [this] {
    try {
      Connect(true);
    } catch (const std::exception& e) {
      ShowException(e.what());
    }
  });
}

void TPackageWizardForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Initialisation runs on the first show only; later shows of the same dialog keep their state.
  if (activated_) return;
  activated_ = true;
  FormActivate();
}

void TPackageWizardForm::FormActivate() {
  // The welcome page is set before UpdateStep so the first title is the plain caption.
  ShowPage(0);
  InitDialog();
  UpdateStep();
  UpdateActions();
}

void TPackageWizardForm::InitDialog() {
  // Set for the whole of initialisation and cleared even after an exception, since the catch does
  // not return.
  updating_ = true;
  try {
    const bool has_project = ide::TIDEUtils::GetCurrentProject() != nullptr;
    c_->cbAddToProject->setEnabled(has_project);
    const std::string project_dir =
        has_project ? std::filesystem::path(ide::TIDEUtils::GetProjectFileName()).parent_path().string() : "";
    // The default directory is the project file's folder, or the working directory when there is
    // no project.
    c_->coDirectory->setEditText(Q(project_dir.empty() ? std::filesystem::current_path().string() : project_dir));
    FillPaletteList();
    LoadSettings();
    LoadHomes();
    SessionToControls();
    UpdateConnectionControls();
    // The isHidden check keeps a second call from moving the editor panel up another 28 pixels.
    if (!strand::DBToolsAvailable() && !c_->cbExisting->isHidden()) {
      c_->cbExisting->hide();
      c_->lbExisting->hide();
      c_->pnEditor->move(c_->pnEditor->x(), c_->pnEditor->y() - 28);
    }
    // Run after the settings load so the enabled states match the restored boxes.
    ComponentsClick();
  } catch (const std::exception& e) {
    ShowException(e.what());
  }
  updating_ = false;
}

void TPackageWizardForm::FillPaletteList() {
  std::vector<std::string> names;
  // Without IDE services, only the fixed name below is offered.
  if (ota::IBorlandIDEServices* services = ota::BorlandIDEServices()) {
    names = services->NTAServices().PalettePageNames();
  }
  names.push_back("Oracle Access");
  // Sorted without regard to case, each name once, hidden pages left out.
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return rtl::UpperCase(a) < rtl::UpperCase(b); });
  // std::unique removes only adjacent duplicates, which the case-insensitive sort makes adjacent.
  // "Data" and "DATA" collapse to one entry, and which spelling stays is not fixed.
  names.erase(
      std::unique(names.begin(), names.end(),
                  [](const std::string& a, const std::string& b) { return rtl::UpperCase(a) == rtl::UpperCase(b); }),
      names.end());
  c_->coPalette->clear();
  for (const std::string& name : names) {
    // Pages whose name contains ".Hidden" are left out.
    if (name.find(".Hidden") == std::string::npos) c_->coPalette->addItem(Q(name));
  }
}

void TPackageWizardForm::ShowPage(int index) { c_->StepsPageControl->setCurrentIndex(index); }

void TPackageWizardForm::UpdateStep() {
  TPackageWizardControls& c = *c_;
  const int step = StepIndex();
  // Step 0 shows the plain caption, steps 1 to 4 show "Step n of 4", and step 5 shows "Finished".
  // On step 4, Generate replaces Next as the default button; on step 5, only Finish and Repeat
  // stay.
  if (step == 0) {
    setWindowTitle(Q(Caption()));
  } else if (step <= last_step_) {
    setWindowTitle(Q(Caption() + " - Step " + std::to_string(step) + " of " + std::to_string(last_step_)));
  } else {
    setWindowTitle(Q(Caption() + " - Finished"));
  }
  c.btCancel->setVisible(step <= last_step_);
  c.btGenerate->setVisible(step == last_step_);
  c.btFinish->setVisible(step > last_step_);
  c.btRepeat->setVisible(step > last_step_);
  c.btPrev->setVisible(step <= last_step_);
  c.btNext->setVisible(step < last_step_);
  c.btNext->setDefault(step < last_step_);
  c.btGenerate->setDefault(step == last_step_);
  c.btFinish->setDefault(step > last_step_);
}

void TPackageWizardForm::UpdateActions() {
  TPackageWizardControls& c = *c_;
  const int step = StepIndex();
  c.btPrev->setEnabled(step > 0 && step <= last_step_);
  const bool connection_ok = ConnectionRule();
  c.btTestConnection->setEnabled(connection_ok);
  if (step == kPackagesPage) {
    // On the packages page Next needs at least one checked or partly checked package; on the
    // connection page it needs the connection rule.
    c.btNext->setEnabled(CheckedPackageCount() > 0);
  } else if (step == kConnectionPage) {
    c.btNext->setEnabled(connection_ok);
  } else {
    c.btNext->setEnabled(step < last_step_);
  }
  // Fields are trimmed, so whitespace alone counts as empty. The palette is needed only with
  // components, and the image folder only while its box is enabled.
  c.btGenerate->setEnabled(step == last_step_ && !Trimmed(c.coDirectory->currentText()).empty() &&
                           !Trimmed(c.edUnitName->text()).empty() &&
                           (!c.cbComponents->isChecked() || !Trimmed(c.coPalette->currentText()).empty()) &&
                           (!c.edImageDir->isEnabled() || !Trimmed(c.edImageDir->text()).empty()));
}

bool TPackageWizardForm::eventFilter(QObject* watched, QEvent* event) {
  // Anything that happens makes the enabling run again once the queue is empty.
  if (watched != &idle_ && event->type() != QEvent::Timer && !idle_.isActive()) idle_.start();
  // The filter never consumes an event; it only schedules the re-enabling.
  return QDialog::eventFilter(watched, event);
}

void TPackageWizardForm::Next() {
  const int step = StepIndex();
  if (step == kConnectionPage) {
    // A failed connect leaves the wizard on the connection page. A fresh connection marks the
    // package list for one reload.
    if (!session_.Connected()) {
      try {
        Connect(false);
      } catch (const std::exception& e) {
        ShowException(e.what());
      }
      if (!session_.Connected()) return;
      reload_packages_ = true;
    }
    // From here on, closing asks first.
    confirm_close_ = true;
  } else if (step + 1 == kFilesPage) {
    // The unit name is derived just before the files page appears.
    DeriveUnitName();
  }
  ShowPage(step + 1);
  if (step + 1 == kConnectionPage) {
    // On arrival at the connection page, focus goes to the first empty credential.
    if (c_->edUsername->text().isEmpty()) {
      c_->edUsername->setFocus();
    } else if (c_->edPassword->text().isEmpty()) {
      c_->edPassword->setFocus();
    }
  } else if (step + 1 == kPackagesPage && reload_packages_) {
    reload_packages_ = false;
    LoadPackages(false);
  }
  UpdateStep();
}

void TPackageWizardForm::Back() {
  // There is no bounds check here; the Back button is enabled only on steps 1 to 4.
  ShowPage(StepIndex() - 1);
  UpdateStep();
}

void TPackageWizardForm::Repeat() {
  // The session is still connected, so the next Next skips connecting, reload_packages_ stays
  // false, and the tree keeps its marks.
  ShowPage(kConnectionPage);
  UpdateStep();
}

void TPackageWizardForm::Help() { strand::ShowHelp(kHelpCollection, kHelpTopic); }

void TPackageWizardForm::done(int result) {
  // Accept, reject and the window's close all arrive here; answering no keeps the dialog open.
  if (confirm_close_ && !prompter_.AskYesNo(Caption(), kConfirmClose)) return;
  QDialog::done(result);
}

void TPackageWizardForm::ComponentsClick() {
  TPackageWizardControls& c = *c_;
  const bool components = c.cbComponents->isChecked();
  c.cbResFiles->setEnabled(components);
  c.coPalette->setEnabled(components);
  c.lbPalette->setEnabled(components);
  // Image folders apply only when the target is not Win32 alone and resource files are both
  // enabled and checked. For example, "both" with components and resource files on enables the
  // folder; Win32 disables it.
  const bool images = !c.rbWin32->isChecked() && c.cbResFiles->isEnabled() && c.cbResFiles->isChecked();
  c.edImageDir->setEnabled(images);
  c.lbImageDir->setEnabled(images);
}

void TPackageWizardForm::BrowseDir() {
  std::string folder = S(c_->coDirectory->currentText());
  // The folder is an in/out argument and is written back only when the user confirms.
  if (prompter_.ChooseFolder(LoadMessage(kMsgSelectDirectory), folder)) c_->coDirectory->setEditText(Q(folder));
}

std::string TPackageWizardForm::TargetDirectory() const {
  std::string dir = S(c_->coDirectory->currentText());
  // A trailing slash is added, so "/tmp/out" becomes "/tmp/out/"; an empty path stays empty.
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

void TPackageWizardForm::ShowException(const std::string& message) { prompter_.ShowError(Caption(), message); }

void TPackageWizardForm::HandOverFiles() {
  // A file meant for no project, or with no current project, is reloaded, or opened when the
  // reload returns false. A project file already listed is reloaded; one not listed is added.
  for (const GeneratedFile& file : generated_files_) {
    ota::IOTAProject* project = file.add_to_project ? ide::TIDEUtils::GetCurrentProject() : nullptr;
    if (!project) {
      if (!ide::TIDEUtils::ReloadFile(file.path)) ide::TIDEUtils::OpenFile(file.path);
      continue;
    }
    bool listed = false;
    // The scan stops at the first module whose file name equals the unit's path.
    for (int i = 0; i < project->GetModuleCount() && !listed; ++i) {
      listed = project->GetModule(i)->FileName() == file.path;
    }
    // A project without modules receives the unit too.
    if (listed) {
      ide::TIDEUtils::ReloadFile(file.path);
    } else {
      project->AddFile(file.path, true);
    }
  }
}

}  // namespace wrapsmith::ui
