// The package tree's loading on the wizard's page, the unit name, and "Generate".
#include <QApplication>
#include <filesystem>

#include "platform/rtl/prompter.h"
#include "platform/strand/strand.h"
#include "wrapsmith/generation_driver.h"
#include "wrapsmith/identifier_utils.h"
#include "wrapsmith/package_model.h"
#include "wrapsmith/ui/package_wizard_form.h"
#include "wrapsmith/ui/qt_text.h"
#include "wrapsmith/ui/wizard_controls.h"

namespace wrapsmith::ui {
namespace {

// Page indexes of the wizard's page control: 2 is the packages page and 5 is the finish page, one
// past the last step.
constexpr int kPackagesPage = 2;
constexpr int kFinishPage = 5;

// What follows the last "." of a package node's text, as a capitalized identifier.
std::string UnitNameOf(const std::string& package) {
  // Takes the text after the last dot, or the whole text when there is none. For example, "A.B_C"
  // gives "B_C", and "B_C" gives itself, before it is turned into an identifier.
  const std::size_t dot = package.rfind('.');
  const std::string name = dot == std::string::npos ? package : package.substr(dot + 1);
  return TIdentifierUtils::MakeIdentifier(name, 1, false, "", nullptr, true);
}

// Puts a carriage return only between lines, so {"a","b"} gives "a\rb", one line gives itself, and
// an empty list gives "".
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\r") + line;
  return text;
}

}  // namespace

// Reloads the tree only while the packages page is showing. An error from the reload is reported
// to the user instead of being raised.
void TPackageWizardForm::LoadPackages(bool by_user) {
  if (StepIndex() != kPackagesPage) return;
  // A reload the user asked for counts as a changed selection, so the next DeriveUnitName may
  // replace the unit name.
  if (by_user) selection_changed_ = true;
  try {
    c_->twPackages->LoadPackages();
  } catch (const std::exception& e) {
    ShowException(e.what());
  }
}

// Overwrites the unit name only when the selection changed and exactly one package is checked, or
// when the box is empty. For example, an empty box with two packages checked gets "Packages", and
// a changed selection of one package takes that package's name.
void TPackageWizardForm::DeriveUnitName() {
  const int count = CheckedPackageCount();
  if (!((selection_changed_ && count == 1) || c_->edUnitName->text().isEmpty())) return;
  std::string name = "Packages";
  if (count == 1) {
    // FirstCheckedPackage gives an index in the tree's overall order, and NodeAt turns that index
    // back into the node.
    const QTreeWidgetItem* first = c_->twPackages->NodeAt(c_->twPackages->FirstCheckedPackage());
    name = UnitNameOf(S(first->text(0)));
  }
  c_->edUnitName->setText(Q(name));
  // Cleared so that returning to the files page keeps a name the user typed, unless the selection
  // changes again.
  selection_changed_ = false;
}

// Copies every choice on the pages into options_; Generate calls this first, so the request
// reflects the controls as they are at that moment.
void TPackageWizardForm::CopyChoicesToOptions() {
  const TPackageWizardControls& c = *c_;
  TWrapperOptions& o = options_;
  o.AllPackages = c.rbAllPackages->isChecked();
  o.SetPrefixObjects(c.cbPrefixObjects->isChecked());
  o.SetPrefixParameters(c.cbPrefixParameters->isChecked());
  o.RemoveUnderscores = c.cbRemoveUnderscores->isChecked();
  // 0 for unchanged, 1 for capitalized, 2 for lower, and 3 when none of those three radio buttons
  // is checked.
  o.IdentifierCase = c.rbUnchanged->isChecked() ? 0 : c.rbCapitalized->isChecked() ? 1 : c.rbLower->isChecked() ? 2 : 3;
  o.Overload = c.cbGenerateOverloaded->isChecked();
  o.UseVariants = c.cbUseVariants->isChecked();
  o.UseIntegers = c.cbUseIntegers->isChecked();
  o.UseNumbers = c.cbUseNumbers->isChecked();
  o.UseUnicode = c.cbUseUnicode->isChecked();
  o.UseTimeStamps = c.cbUseTimeStamps->isChecked();
  o.UseDataSets = c.cbUseDataSets->isChecked();
  o.Directory = TargetDirectory();
  o.UnitName = S(c.edUnitName->text());
  // The box is enabled only when the IDE had a current project at start-up, so a leftover check
  // without a project gives false.
  o.AddToProject = c.cbAddToProject->isEnabled() && c.cbAddToProject->isChecked();
  o.AllVersions = c.cbAllVersions->isChecked();
  // The "both" button sets both targets; CLR alone gives GenerateCLR true and GenerateWin32 false.
  o.GenerateCLR = c.rbBoth->isChecked() || c.rbCLR->isChecked();
  o.GenerateWin32 = c.rbBoth->isChecked() || c.rbWin32->isChecked();
  o.GenerateComponents = c.cbComponents->isChecked();
  o.GenerateResFiles = c.cbResFiles->isChecked();  // its mark, even while the box is disabled
  o.ComponentPalette = S(c.coPalette->currentText());
  o.ImagesDirectory = S(c.edImageDir->text());
}

// Builds the request from the options, the session's connection and the tree's selection, and runs
// the engine. On a written outcome it records the unit and moves to the finish page; any other
// outcome leaves the wizard on this page.
void TPackageWizardForm::Generate() {
  TPackageWizardControls& c = *c_;
  CopyChoicesToOptions();
  GenerationRequest request;
  request.options = options_;
  request.connection = {session_.Server, session_.Username, session_.Password, session_.Direct};
  request.selection = c.twPackages->Selection();

  std::vector<std::string> problems;
  GenerationCallbacks callbacks;
  // index is zero-based, so the label shows index+1. Events are processed without user input,
  // which repaints the label while keeping clicks from re-entering the wizard mid-generation.
  callbacks.OnProgress = [&](const TWrappedProcedure& proc, std::size_t index, std::size_t count) {
    c.lbProgress->setText(QString("Reading %1 (%2 of %3)").arg(Q(proc.ProcName)).arg(index + 1).arg(count));
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  // Read errors and warnings are collected rather than shown at once; they are shown together only
  // after a written outcome.
  callbacks.OnReadError = [&](const TWrappedProcedure& proc, const std::string& message) {
    problems.push_back(proc.ProcName + " was left out: " + message);
  };
  callbacks.OnWarning = [&](const std::string& message) { problems.push_back(message); };

  GenerationResult result;
  try {
    // The wait cursor lasts only for the engine call and is released before the catch runs.
    const strand::WaitCursor wait;
    result = wrapsmith::Generate(request, prompter_, callbacks);
  } catch (const std::exception& e) {
    c.lbProgress->clear();
    ShowException(e.what());
    return;
  }
  c.lbProgress->clear();
  switch (result.outcome) {
    case GenerationOutcome::kBadTarget: {
      std::error_code ec;
      // The error_code overload does not throw. If the folder exists, the unit name is taken to be
      // the problem; otherwise the directory box gets the focus.
      if (std::filesystem::is_directory(options_.Directory, ec)) {
        c.edUnitName->setFocus();
      } else {
        c.coDirectory->setFocus();
      }
      return;
    }
    // These outcomes return with no message here and keep the current page, so the user can adjust
    // and try again.
    case GenerationOutcome::kRefused:
    case GenerationOutcome::kImagesFolderFailed:
      return;
    case GenerationOutcome::kCannotConnect:
      ShowException(result.message);
      return;
    case GenerationOutcome::kWritten:
      break;
  }
  if (!problems.empty()) ShowException(JoinLines(problems));
  // Only the first written file is recorded, with the project choice as it stands now; the
  // destructor hands it to the IDE.
  generated_files_.push_back({result.files.front(), options_.AddToProject});
  SaveOptions();
  // A finished generation no longer asks before closing.
  confirm_close_ = false;
  c.StepsPageControl->setCurrentIndex(kFinishPage);
  UpdateStep();
}

}  // namespace wrapsmith::ui
