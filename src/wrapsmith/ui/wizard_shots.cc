// Walks the package wizard through its six pages on a dictionary, generating one unit,
// and saves each page as a PNG picture with the window's caption drawn above it:
//   wrapsmith-wizard-shots OUTPUT_FOLDER DICTIONARY
// Settings go to a private folder, and the unit to OUTPUT_FOLDER/units.
#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/ota/simulated_ide.h"
#include "platform/rtl/prompter.h"
#include "wrapsmith/ui/package_wizard_form.h"
#include "wrapsmith/ui/wizard_controls.h"

namespace {

// Messages are written to the terminal; every question is answered Yes.
class TerminalPrompter final : public rtl::Prompter {
 public:
  // Errors and information both go to stderr, so stdout holds only the saved file paths.
  void ShowError(const std::string& caption, const std::string& text) override {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  }
  void ShowInformation(const std::string& caption, const std::string& text) override { ShowError(caption, text); }
  // Answering Yes lets the walk continue past any confirmation without anyone at the keyboard.
  bool AskYesNo(const std::string&, const std::string&) override { return true; }
};

// The window as it shows, under a plain title bar with its caption.
QPixmap WithTitleBar(QWidget& window) {
  // Pending layout and paint events are applied first, so the grab shows the current page.
  QApplication::processEvents();
  const QPixmap body = window.grab();
  const int bar = 26;
  QPixmap shot(body.width(), body.height() + bar);
  // The bar is drawn above the grabbed body, on a canvas 26 pixels taller, filled first with the
  // window colour.
  shot.fill(window.palette().window().color());
  QPainter p(&shot);
  p.fillRect(0, 0, shot.width(), bar, QColor(52, 74, 110));
  p.setPen(Qt::white);
  QFont font = window.font();
  font.setBold(true);
  p.setFont(font);
  p.drawText(QRect(8, 0, shot.width() - 16, bar), Qt::AlignVCenter | Qt::AlignLeft, window.windowTitle());
  p.drawText(QRect(8, 0, shot.width() - 16, bar), Qt::AlignVCenter | Qt::AlignRight, "\u2715");
  p.drawPixmap(0, bar, body);
  return shot;
}

// On success the path goes to stdout and true is returned. On failure a message goes to stderr and
// false is returned, which main folds into its exit status.
bool Save(QWidget& window, const std::filesystem::path& folder, const char* name) {
  const std::filesystem::path file = folder / name;
  if (WithTitleBar(window).save(QString::fromStdString(file.string()), "PNG")) {
    std::printf("%s\n", file.c_str());
    return true;
  }
  std::fprintf(stderr, "%s: cannot be written\n", file.c_str());
  return false;
}

// Events are processed before and after the click, so the next page is in place before the
// following steps change its controls.
void Click(QAbstractButton* button) {
  QApplication::processEvents();
  button->click();
  QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER DICTIONARY\n", argv[0]);
    return 2;
  }
  const std::filesystem::path out = std::filesystem::absolute(argv[1]);
  const std::string dictionary = std::filesystem::absolute(argv[2]).string();
  std::filesystem::create_directories(out / "units");
  const std::filesystem::path config = out / ".settings";
  // Clearing this folder and pointing XDG_CONFIG_HOME at it lets each run start from fresh
  // settings. The folder is removed again before exit.
  std::filesystem::remove_all(config);
  ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  ::setenv("ORACLE_HOME", "/opt/oracle/product/19c/client_1", 1);

  QApplication app(argc, argv);
  ota::TSimulatedIDE ide;
  ide.SetPalettePages({"Standard", "Data Access", "Tarnkit", "Tarnkit.Hidden"});
  // The simulated IDE is registered before the form is built. It is reset to null only after the
  // inner block has destroyed the form.
  ota::SetBorlandIDEServices(&ide);
  TerminalPrompter prompter;
  bool ok = true;
  {
    wrapsmith::ui::TPackageWizardForm form(prompter);
    wrapsmith::ui::TPackageWizardControls& c = form.Controls();
    form.show();
    ok &= Save(form, out, "wrapsmith-wizard-0-welcome.png");
    Click(c.btNext);
    c.edUsername->setText("scott");
    c.edPassword->setText("tiger");
    c.edServer->setEditText(QString::fromStdString(dictionary));
    ok &= Save(form, out, "wrapsmith-wizard-1-connection.png");
    Click(c.btNext);
    auto* tree = c.twPackages;
    // Each package found is expanded, but only EMP_PKG is toggled; names not in the dictionary are
    // skipped.
    for (const char* name : {"EMP_PKG", "LINE_PKG", "ORDER_PKG"}) {
      const auto found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
      if (found.isEmpty()) continue;
      found.front()->setExpanded(true);
      if (std::string(name) == "EMP_PKG") tree->ToggleNode(found.front());
    }
    // Toggles the first GET_NAME found anywhere in the tree.
    if (const auto found = tree->findItems("GET_NAME", Qt::MatchExactly | Qt::MatchRecursive); !found.isEmpty()) {
      tree->ToggleNode(found.front());
    }
    ok &= Save(form, out, "wrapsmith-wizard-2-packages.png");
    Click(c.btNext);
    ok &= Save(form, out, "wrapsmith-wizard-3-options.png");
    Click(c.btNext);
    c.coDirectory->setEditText(QString::fromStdString((out / "units").string()));
    c.cbComponents->setChecked(true);
    c.cbResFiles->setChecked(true);
    ok &= Save(form, out, "wrapsmith-wizard-4-files.png");
    // The files page is left with Generate rather than Next.
    Click(c.btGenerate);
    ok &= Save(form, out, "wrapsmith-wizard-5-finished.png");
    form.done(QDialog::Accepted);
  }
  ota::SetBorlandIDEServices(nullptr);
  std::filesystem::remove_all(config);
  // Exit status is 2 for bad arguments, 1 if any picture failed to save, and 0 otherwise.
  return ok ? 0 : 1;
}
