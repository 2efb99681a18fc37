/*
 * Runs a migration wizard from an IDE menu item: ExecuteWizard shows the wizard form with the
 * default replacer's options, loads settings before showing it and saves them after a run, then
 * runs a replace or a restore. RunReplace saves the project and shows its form editors before the
 * replacer runs, and reloads the project's .pas units after success. RunRestore closes the project
 * group around the restore and reopens the project even when the restore throws. The wizard's mode
 * picks a replacer from Replacers by index.
 */
#include "shiftwell/replace_expert.h"

#include <algorithm>

#include "ide/ide_utils.h"
#include "platform/rtl/ascii.h"
#include "platform/rtl/assertion.h"
#include "platform/rtl/format.h"
#include "platform/rtl/prompter.h"
#include "platform/rtl/reg_ini_file.h"
#include "platform/strand/strand.h"
#include "platform/tarnkit/tarnkit_menu.h"
#include "shiftwell/file_utils.h"
#include "shiftwell/replace_options.h"
#include "shiftwell/replacer.h"
#include "shiftwell/rexpert_res.h"
#include "shiftwell/save_warning.h"

namespace shiftwell {

TCompReplaceExpert::TCompReplaceExpert(TComponentReplacer* replacer, rtl::Prompter& prompter,
                                       std::filesystem::path settings_file, std::string menu_text)
    : MenuText(std::move(menu_text)), prompter_(prompter), settings_file_(std::move(settings_file)) {
  AddReplacer(replacer);
}

std::unique_ptr<rtl::TRegIniFile> TCompReplaceExpert::OpenSettings() const {
  // An empty settings path means no settings: callers then skip loading and saving, and
  // ShowSaveWarning receives null.
  if (settings_file_.empty()) return nullptr;
  return std::make_unique<rtl::TRegIniFile>(settings_file_);
}

std::string TCompReplaceExpert::MenuTextPlain() const { return strand::RemoveAmpersands(MenuText); }

std::string TCompReplaceExpert::GetIDString() const {
  return "Velmora." + DefaultReplacer().Options->Name + "MigrationWizard." + MenuTextPlain();
}

std::string TCompReplaceExpert::GetName() const { return Caption(); }

std::string TCompReplaceExpert::MenuItemName() const {
  std::string name = DefaultReplacer().Options->Name;
  // Slashes in the options' name become underscores, e.g. "A/B" gives "RExpertItemA_B" followed by
  // the menu text.
  std::replace(name.begin(), name.end(), '/', '_');
  return "RExpertItem" + name + MenuTextPlain();
}

std::string TCompReplaceExpert::MenuItemCaption() const { return "&" + Caption() + "..."; }

void TCompReplaceExpert::InstallMenuItem(const tarnkit::TMenuDescriptor& menu) {
  ide::TIDEUtils::InstallMenuItem(menu, MenuItemCaption(), MenuItemName(), [this] { ExecuteWizard(); });
}

void TCompReplaceExpert::ExecuteWizard() {
  // With no form factory set, the user gets a notice and nothing runs.
  if (!WizardFormClass) {
    prompter_.ShowInformation(Caption(), "The migration wizard dialog is not part of this build.");
    return;
  }
  const std::unique_ptr<TWizardForm> form = WizardFormClass();
  TReplaceOptions& options = *DefaultReplacer().Options;
  form->SetOptions(&options);
  // The preview runs the default replacer on the options the form passes at that moment.
  form->SetPreview([this](const TReplaceOptions& chosen) { return DefaultReplacer().PreviewRun(chosen); });
  const std::string name = options.Name, target = MenuTextPlain();
  form->SetTexts(rtl::Format(LoadMessage(kMsgWelcome), {name}),
                 rtl::Format(LoadMessage(kMsgExplanation), {name, target, name, target}),
                 rtl::Format(LoadMessage(kMsgReplaceComponents), {name}));
  // Settings go into both the options and the form before it is shown, so the form opens with the
  // stored choices.
  if (const auto settings = OpenSettings()) {
    options.LoadSettings(*settings, Caption());
    form->LoadSettings(*settings, Caption());
  }
  // Cancelling returns here, so settings are saved only after a replace or restore returns.
  if (form->ShowModal() != TWizardForm::kResultOk) return;
  if (form->Mode() == TWizardForm::kModeRestore) {
    RunRestore(form->UndoFile());
  } else {
    // The mode doubles as the replacer index; GetReplacer asserts that it is in range.
    RunReplace(GetReplacer(form->Mode()));
  }
  if (const auto settings = OpenSettings()) {
    options.SaveSettings(*settings, Caption());
    form->SaveSettings(*settings, Caption());
  }
}

TComponentReplacer& TCompReplaceExpert::GetReplacer(int index) const {
  rtl::Assert(index >= 0 && index < static_cast<int>(Replacers.size()), "the replacer index is in range");
  return *Replacers[static_cast<std::size_t>(index)];
}

std::string TCompReplaceExpert::Caption() const { return WizardName(*DefaultReplacer().Options); }

TRunOutcome TCompReplaceExpert::RunReplace(TComponentReplacer& replacer) {
  // Only when Dest is 0 (project_mode) is the project saved, its form editors shown and its units
  // reloaded.
  const bool project_mode = replacer.Options->Dest == 0;
  // The save warning is shown only when a project is open; declining stops before anything is
  // saved.
  if (project_mode && !ide::TIDEUtils::GetProjectFileName().empty() &&
      !ShowSaveWarning(Caption(), true, false, prompter_, OpenSettings().get())) {
    return TRunOutcome::Declined;
  }
  if (project_mode) {
    // A project that cannot be saved stops the run before the replacer is started.
    if (!ide::TIDEUtils::SaveProject()) {
      prompter_.ShowInformation(Caption(),
                                LoadMessage(kMsgCannotStartReplace) + "\n" + LoadMessage(kMsgProjectNotSaved));
      return TRunOutcome::NotSaved;
    }
    ShowProjectFormEditors();
  }
  const bool replaced = replacer.Run();
  // Dropped properties are reported whether or not the run succeeded.
  ReportDroppedProperties(replacer);
  if (!replaced) {
    prompter_.ShowError(Caption(), LoadMessage(kMsgReplaceFailed));
    return TRunOutcome::Failed;
  }
  // Units are reloaded only after success, and only in project mode.
  if (project_mode) ReloadProjectUnits();
  prompter_.ShowInformation(Caption(), LoadMessage(kMsgReplaceSucceeded));
  return TRunOutcome::Succeeded;
}

TRunOutcome TCompReplaceExpert::RunRestore(const std::string& undo_file) {
  if (!ShowSaveWarning(Caption(), false, true, prompter_, OpenSettings().get())) return TRunOutcome::Declined;
  // The project's name is taken before the group is closed, so that it can be reopened afterward.
  const std::string project = ide::TIDEUtils::GetProjectFileName();
  ide::TIDEUtils::CloseProjectGroup();
  bool restored = false;
  try {
    restored = DefaultReplacer().Restore(undo_file);
  } catch (...) {
    if (!project.empty()) ide::TIDEUtils::OpenProject(project);
    throw;
  }
  if (restored) {
    prompter_.ShowInformation(Caption(), LoadMessage(kMsgRestoreSucceeded));
  } else {
    prompter_.ShowError(Caption(), LoadMessage(kMsgRestoreFailed));
  }
  if (!project.empty()) ide::TIDEUtils::OpenProject(project);  // the IDE cannot open a project without a name
  return restored ? TRunOutcome::Succeeded : TRunOutcome::Failed;
}

void TCompReplaceExpert::ShowProjectFormEditors() {
  ota::IOTAProject* project = ide::TIDEUtils::GetCurrentProject();
  ota::IOTAModuleServices& modules = ide::TIDEUtils::GetModuleServices();
  // Only modules with more than one file and a form editor among them count, and the form is shown
  // only if the current project owns the module.
  for (int m = 0; m < modules.GetModuleCount(); ++m) {
    ota::IOTAModule* module = modules.GetModule(m);
    if (!module || module->GetModuleFileCount() <= 1) continue;
    ota::IOTAEditor* form = nullptr;
    for (int f = 0; f < module->GetModuleFileCount() && !form; ++f) {
      ota::IOTAEditor* editor = module->GetModuleFileEditor(f);
      if (editor && editor->IsFormEditor()) form = editor;
    }
    if (!form) continue;
    for (int o = 0; o < module->GetOwnerCount(); ++o) {
      if (module->GetOwner(o) == project) {
        form->Show();
        break;
      }
    }
  }
}

// The count of dropped properties in the IDE's message view, with where each is named.
void TCompReplaceExpert::ReportDroppedProperties(const TComponentReplacer& replacer) {
  // Nothing is added when no property was dropped; the text points to the log only when WriteLog
  // is on.
  const std::size_t count = replacer.Forms.Dropped.size();
  if (count == 0) return;
  ide::TIDEUtils::AddMessage(DroppedCountText(count) + (replacer.Options->WriteLog
                                                            ? "; each is named in the log"
                                                            : "; Preview... on the wizard's last page names each"));
}

void TCompReplaceExpert::ReloadProjectUnits() {
  for (int i = 0; i < ide::TIDEUtils::GetProjectModuleCount(); ++i) {
    std::string module;
    ide::TIDEUtils::GetProjectModuleFileName(i, module);
    // Comparing upper-cased extensions matches ".pas" in any case; modules with empty names are
    // skipped.
    if (!module.empty() && rtl::UpperCase(ExtractFileExt(module)) == ".PAS") ide::TIDEUtils::ReloadFile(module);
  }
}

}  // namespace shiftwell
