#pragma once

#include <QDialog>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/reg_ini_file.h"
#include "platform/tarnkit/connect_dialog.h"
#include "platform/tarnkit/tarn_session.h"
#include "wrapsmith/package_catalog.h"
#include "wrapsmith/package_expert.h"
#include "wrapsmith/wrapper_options.h"

namespace rtl {
class Prompter;
}

namespace wrapsmith::ui {

struct TPackageWizardControls;

// A unit written by the dialog, and whether it goes into the open project at close.
struct GeneratedFile {
  std::string path;
  bool add_to_project = false;
};

// The package wizard: six pages (welcome, connection, packages, code generation
// options, files, finish) that collect what one generation needs, then run it through
// the engine's entry point. At close the written units go to the IDE.
class TPackageWizardForm final : public QDialog, public TPackageWizard {
 public:
  // Messages and questions go to `prompter` (not owned); settings to the file at
  // `settings_path`.
  explicit TPackageWizardForm(rtl::Prompter& prompter,
                              std::filesystem::path settings_path = rtl::TRegIniFile::DefaultPath());
  // Hands the generated units to the IDE and stores the window position.
  ~TPackageWizardForm() override;

  // The dialog as the expert starts it, with the IDE's message boxes.
  static std::unique_ptr<TPackageWizard> Create();

  int ShowModal() override;

  int StepIndex() const;
  int CheckedPackageCount() const;
  bool SelectionChanged() const { return selection_changed_; }
  const std::vector<GeneratedFile>& GeneratedFiles() const { return generated_files_; }
  tarnkit::TTarnSession& Session() { return session_; }
  TPackageWizardControls& Controls() { return *c_; }

  // The actions of the button row.
  void Next();
  void Back();
  void Generate();
  void Repeat();
  void Help();
  // Enables the actions; runs whenever the application is idle.
  void UpdateActions();

  // Every way of closing passes here: asks first while the close confirmation is on.
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Set-up and tear-down.
  void FormActivate();
  void InitDialog();
  void FillPaletteList();
  void ConnectHandlers();
  void HandOverFiles();
  void UpdateStep();
  void ShowPage(int index);
  void ComponentsClick();
  void BrowseDir();
  std::string TargetDirectory() const;
  void ShowException(const std::string& message);

  // The connection page and the settings.
  void LoadSettings();
  void LoadOptionSettings();
  void LoadHomes();
  void SaveOptions();
  void SaveConnection(bool connection_only);
  void SessionToControls();
  void UpdateConnectionControls();
  bool ConnectionRule() const;
  void Connect(bool test);
  void ComposeServer();
  void SplitServer();
  void DetailClick();
  void FillServerList();
  std::string SelectedHomeName() const;
  void ConnectionEdited(const std::function<void()>& change);

  // The package tree and the generation.
  void LoadPackages(bool by_user);
  void DeriveUnitName();
  void CopyChoicesToOptions();

  rtl::Prompter& prompter_;
  std::unique_ptr<TPackageWizardControls> c_;
  std::vector<GeneratedFile> generated_files_;
  tarnkit::TTarnSession session_;
  TWrapperOptions options_;
  TPackageCatalog catalog_{session_};
  int last_step_ = 4;
  rtl::TRegIniFile reg_ini_;
  bool updating_ = false;
  bool selection_changed_ = false;
  bool reload_packages_ = false;
  std::unique_ptr<tarnkit::TConnectDialog> connect_dialog_;
  bool confirm_close_ = false;
  bool activated_ = false;
  QTimer idle_;
};

}  // namespace wrapsmith::ui
