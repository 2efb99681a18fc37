#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "shiftwell/replace_options.h"
#include "shiftwell/wizard_form.h"
#include "shiftwell/wizard_pages.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace rtl {
class Prompter;
}

namespace shiftwell::ui {

// The migration wizard dialog: the user chooses a replace or a restore, where the units
// come from, which units, and the backup, log and conversion options; each page is
// checked on Next, the last one sums the choices up, and Finish writes them into the
// options. Messages and the folder and file pickers go through the prompter. The
// controls carry the names the tests and the settings know them by (objectName).
class TWizardDialog : public QDialog, public TWizardForm {
 public:
  explicit TWizardDialog(rtl::Prompter& prompter, QWidget* parent = nullptr);
  ~TWizardDialog() override;

  void SetOptions(TReplaceOptions* options) override { options_ = options; }
  void SetPreview(PreviewFunction preview) override;
  void SetTexts(const std::string& welcome, const std::string& explanation,
                const std::string& replace_caption) override;
  void LoadSettings(const rtl::TRegIniFile& settings, const std::string& section) override;
  void SaveSettings(rtl::TRegIniFile& settings, const std::string& section) const override;
  int ShowModal() override;
  int Mode() const override;
  std::string UndoFile() const override;

  TWizardPage Page() const;
  // The picture on the left: empty here, filled by a descendant.
  QLabel* Image1() const { return image1_; }

  // The options a replace would run with as the pages stand: the shared options with
  // the dialog's choices written over them, the ticked units for a project. Changes
  // nothing; the shared options must be set.
  TReplaceOptions ChosenOptions() const;

  // The buttons' actions, as the buttons run them.
  void Next();
  void Back();
  // Writes ChosenOptions() into the shared options, drops the unticked units from the
  // list and puts both folders on top of their histories.
  void Finish();
  // The preview of the chosen replace in its viewer; an error of the preview goes to
  // the prompter.
  void Preview();

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  struct Controls;

  void BuildPages();
  void ConnectControls();
  void FillFromOptions();
  void SetPage(TWizardPage page);
  void UpdateCaption();
  void UpdateActions();
  void FillUnitList();
  void SetAllUnits(bool ticked);
  bool AnyUnitTicked() const;
  std::vector<std::string> TickedUnits() const;
  void SetDefaultBackupFolder();
  std::string BaseFolder() const;
  std::string EffectiveBackupFolder() const;
  std::string WizardName() const;
  void BrowseFolder(QComboBox* combo);
  void BrowseUndoFile();
  void BrowsePairsFile();

  rtl::Prompter& prompter_;
  TReplaceOptions* options_ = nullptr;  // not owned
  PreviewFunction preview_;
  std::string project_file_;        // ProjectFile: the open project when shown
  bool backup_dir_edited_ = false;  // BackupDirEdited
  bool shown_ = false;
  QLabel* image1_ = nullptr;
  std::unique_ptr<Controls> c_;
};

}  // namespace shiftwell::ui
