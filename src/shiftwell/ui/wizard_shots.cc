// Shows each page of the migration wizard and its save warning over a project, and the
// preview of a replace of the project's folder over the summary page, and saves each as
// a PNG picture with the window's caption drawn above it:
//   shiftwell-wizard-shots OUTPUT_FOLDER PROJECT.dpr
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/ota/simulated_ide.h"
#include "platform/rtl/format.h"
#include "platform/rtl/prompter.h"
#include "shiftwell/file_utils.h"
#include "shiftwell/replace_options.h"
#include "shiftwell/replacer.h"
#include "shiftwell/rexpert_res.h"
#include "shiftwell/tarn_replacer.h"
#include "shiftwell/ui/save_warn.h"
#include "shiftwell/ui/tarn_wizard.h"

namespace {

// Messages are written to the terminal; nothing is asked.
class QuietPrompter final : public rtl::Prompter {
 public:
  // Errors go to stderr, so a run without a user still reports failures.
  void ShowError(const std::string& caption, const std::string& text) override {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  }
  void ShowInformation(const std::string& caption, const std::string& text) override { ShowError(caption, text); }
  // Every question is answered no.
  bool AskYesNo(const std::string&, const std::string&) override { return false; }
};

// The window as it shows, under a plain title bar with its caption.
QPixmap WithTitleBar(QWidget& window) {
  // Handles pending layout and paint events first, so the grab shows the current page and caption.
  QApplication::processEvents();
  const QPixmap body = window.grab();
  // Height in pixels of the drawn title bar. The picture is taller than the window by this much,
  // and the window is drawn below the bar.
  const int bar = 26;
  QPixmap shot(body.width(), body.height() + bar);
  shot.fill(window.palette().window().color());
  QPainter p(&shot);
  p.fillRect(0, 0, shot.width(), bar, QColor(52, 74, 110));
  p.setPen(Qt::white);
  QFont font = window.font();
  font.setBold(true);
  p.setFont(font);
  p.drawText(QRect(8, 0, shot.width() - 16, bar), Qt::AlignVCenter | Qt::AlignLeft, window.windowTitle());
  // A close mark drawn at the right end of the bar.
  p.drawText(QRect(8, 0, shot.width() - 16, bar), Qt::AlignVCenter | Qt::AlignRight, "\u2715");
  p.drawPixmap(0, bar, body);
  return shot;
}

// A dialog open over its owner: both under their title bars, the dialog moved by
// `offset`, on a plain desktop.
QPixmap Overlaid(QWidget& owner, QWidget& dialog, QPoint offset) {
  // The canvas is large enough for both pictures. For example, an owner of 500 x 380 with a 400 x
  // 300 dialog at (120, 90) gives 520 x 390.
  const QPixmap below = WithTitleBar(owner), above = WithTitleBar(dialog);
  QPixmap shot(std::max(below.width(), offset.x() + above.width()),
               std::max(below.height(), offset.y() + above.height()));
  shot.fill(QColor(96, 110, 128));
  QPainter p(&shot);
  p.drawPixmap(0, 0, below);
  p.setPen(QColor(40, 40, 40));
  // The outline sits one pixel outside the dialog's picture, on its top and left edges.
  p.drawRect(QRect(offset, above.size()).adjusted(-1, -1, 0, 0));
  p.drawPixmap(offset, above);
  return shot;
}

// Prints the path of each file written; a failure goes to stderr and returns false.
bool Save(const QPixmap& shot, const std::filesystem::path& folder, const char* name) {
  const std::filesystem::path file = folder / name;
  if (shot.save(QString::fromStdString(file.string()), "PNG")) {
    std::printf("%s\n", file.c_str());
    return true;
  }
  std::fprintf(stderr, "%s: cannot be written\n", file.c_str());
  return false;
}

bool Save(QWidget& window, const std::filesystem::path& folder, const char* name) {
  return Save(WithTitleBar(window), folder, name);
}

// Finds a control by the objectName that Named set in the wizard; a wrong name returns null.
template <typename T>
T* Control(QWidget& window, const char* name) {
  return window.findChild<T*>(name);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The argument count is checked after QApplication is built, which may remove Qt's own options
  // from argv.
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER PROJECT.dpr\n", argv[0]);
    return 2;
  }
  const std::filesystem::path out = argv[1];
  const std::filesystem::path project = std::filesystem::absolute(argv[2]);
  std::error_code error;
  // A failure here is not reported at this point; it shows up when Save cannot write.
  std::filesystem::create_directories(out, error);

  ota::TSimulatedIDE ide;
  try {
    // Opens the project before the wizard is shown, because the wizard reads the open project on
    // its first show.
    ide.OpenProject(project.string(), true);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  QuietPrompter prompter;
  shiftwell::TReplaceOptions options("BDE");
  shiftwell::ui::TTarnWizardForm wizard(prompter);
  wizard.SetOptions(&options);
  // A real dry run of the shipped configuration: it changes no file.
  wizard.SetPreview(
      [](const shiftwell::TReplaceOptions& chosen) { return shiftwell::TarnReplacer().PreviewRun(chosen); });
  const std::string name = options.Name, target = "Tarnkit";
  wizard.SetTexts(rtl::Format(shiftwell::LoadMessage(shiftwell::kMsgWelcome), {name}),
                  rtl::Format(shiftwell::LoadMessage(shiftwell::kMsgExplanation), {name, target, name, target}),
                  rtl::Format(shiftwell::LoadMessage(shiftwell::kMsgReplaceComponents), {name}));
  // Set before show(), because FillFromOptions copies it into the folder combo only on the first
  // show.
  options.Directory = project.parent_path().string();
  wizard.show();

  // Each Save runs before `&& ok`, so every later shot is still taken after an earlier one fails.
  bool ok = Save(wizard, out, "shiftwell-wizard-1-select-mode.png");
  Control<QRadioButton>(wizard, "rbModeRestore")->setChecked(true);
  // Goes to Step2Restore. The undo file is only typed in and Next is not pressed, so the file need
  // not exist.
  wizard.Next();
  Control<QLineEdit>(wizard, "edUndoFile")
      ->setText(QString::fromStdString((project.parent_path() / "RBackup/RExpert.reu").string()));
  ok = Save(wizard, out, "shiftwell-wizard-2-backup-file.png") && ok;
  wizard.Back();
  Control<QRadioButton>(wizard, "rbModeReplace")->setChecked(true);
  wizard.Next();
  ok = Save(wizard, out, "shiftwell-wizard-2-location.png") && ok;
  wizard.Next();
  ok = Save(wizard, out, "shiftwell-wizard-3-units.png") && ok;
  wizard.Back();
  Control<QRadioButton>(wizard, "rbDestFolder")->setChecked(true);
  wizard.Next();
  Control<QComboBox>(wizard, "cbDirectory")->setEditText(QString::fromStdString(options.Directory));
  ok = Save(wizard, out, "shiftwell-wizard-3-folder.png") && ok;
  wizard.Back();
  Control<QRadioButton>(wizard, "rbDestProject")->setChecked(true);
  wizard.Next();
  // Next on the units page succeeds because FillUnitList ticked every unit.
  wizard.Next();
  ok = Save(wizard, out, "shiftwell-wizard-4-options.png") && ok;
  wizard.Next();
  ok = Save(wizard, out, "shiftwell-wizard-5-summary.png") && ok;

  // The preview of a replace of the whole folder, taken while its viewer is open.
  for (int i = 0; i < 3; ++i) wizard.Back();
  Control<QRadioButton>(wizard, "rbDestFolder")->setChecked(true);
  wizard.Next();
  Control<QCheckBox>(wizard, "chSubDirs")->setChecked(true);
  // Passes the folder check because the folder set earlier is the project's own folder.
  wizard.Next();
  wizard.Next();
  bool previewed = false;
  // Preview runs the dry run and then the modal viewer. This timer fires inside the viewer's event
  // loop, grabs the open dialog and closes it so Preview returns. If no viewer opened, the timer
  // finds no modal widget, nothing is saved, and `previewed` stays false.
  QTimer::singleShot(0, [&] {
    QWidget* viewer = QApplication::activeModalWidget();
    if (!viewer) return;
    previewed = Save(Overlaid(wizard, *viewer, QPoint(120, 90)), out, "shiftwell-wizard-6-preview.png");
    viewer->close();
  });
  wizard.Preview();
  ok = previewed && ok;
  wizard.hide();

  // A separate form is shown for its own screenshot once the wizard is hidden.
  shiftwell::ui::TSaveWarnForm warning;
  warning.SetTexts(shiftwell::WizardName(options), "Current project will be saved. Continue?",
                   "Project forms will be hidden.");
  warning.show();
  ok = Save(warning, out, "shiftwell-save-warning.png") && ok;
  // Returns 1 if any picture was not written.
  return ok ? 0 : 1;
}
