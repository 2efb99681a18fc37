#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QWidget>

#include "wrapsmith/ui/drop_down_combo.h"
#include "wrapsmith/ui/package_tree.h"

namespace wrapsmith::ui {

// The controls of the package wizard, owned by the dialog's widget tree. Each carries
// its name as its object name, so tests and screenshots find it.
struct TPackageWizardControls {
  QLabel* imSide = nullptr;
  QStackedWidget* StepsPageControl = nullptr;
  QWidget* Sheets[6] = {};

  // Connection page.
  QWidget* pnEditor = nullptr;
  QLabel* lbExisting = nullptr;
  QComboBox* cbExisting = nullptr;
  QLineEdit* edUsername = nullptr;
  QLineEdit* edPassword = nullptr;
  QLabel* lbServer = nullptr;  // "Host" with Details
  QLabel* lbHome = nullptr;    // "Port" with Details
  QLabel* lbSid = nullptr;
  TDropDownCombo* edServer = nullptr;
  QComboBox* edHome = nullptr;
  TDropDownCombo* edHost = nullptr;
  TDropDownCombo* edPort = nullptr;
  TDropDownCombo* edSid = nullptr;
  QCheckBox* cbDirect = nullptr;
  QCheckBox* cbDetail = nullptr;
  QPushButton* btTestConnection = nullptr;

  // Packages page.
  TPackageTree* twPackages = nullptr;
  QRadioButton* rbUserPackages = nullptr;
  QRadioButton* rbAllPackages = nullptr;

  // Code generation page.
  QCheckBox *cbUseNumbers = nullptr, *cbUseIntegers = nullptr, *cbUseTimeStamps = nullptr, *cbUseDataSets = nullptr,
            *cbUseUnicode = nullptr, *cbUseVariants = nullptr, *cbGenerateOverloaded = nullptr;
  QRadioButton *rbUnchanged = nullptr, *rbCapitalized = nullptr, *rbLower = nullptr, *rbUpper = nullptr;
  QCheckBox *cbRemoveUnderscores = nullptr, *cbPrefixObjects = nullptr, *cbPrefixParameters = nullptr;
  QCheckBox* cbAllVersions = nullptr;
  QRadioButton *rbWin32 = nullptr, *rbCLR = nullptr, *rbBoth = nullptr;

  // Files page.
  QComboBox* coDirectory = nullptr;
  QPushButton* btBrowseDir = nullptr;
  QLineEdit* edUnitName = nullptr;
  QCheckBox* cbAddToProject = nullptr;
  QCheckBox* cbComponents = nullptr;
  QLabel* lbPalette = nullptr;
  QComboBox* coPalette = nullptr;
  QCheckBox* cbResFiles = nullptr;
  QLabel* lbImageDir = nullptr;
  QLineEdit* edImageDir = nullptr;
  QLabel* lbProgress = nullptr;

  // Button row.
  QPushButton *btPrev = nullptr, *btNext = nullptr, *btGenerate = nullptr, *btRepeat = nullptr;
  QPushButton *btCancel = nullptr, *btFinish = nullptr, *btHelp = nullptr;
};

// Builds the pages, the picture and the button row inside `dialog`.
void BuildWizardControls(QWidget* dialog, TPackageWizardControls& c);
// Places the connection page's rows for Details on or off.
void LayoutConnectionPanel(TPackageWizardControls& c, bool details);

}  // namespace wrapsmith::ui
