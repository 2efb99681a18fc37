/*
 * Carries out the replace, convert and restore commands on the given streams and returns a
 * ShiftwellExit code. A replace builds options from the arguments, opening the project in a
 * simulated IDE when no folder is given. It then checks any pairs file and either previews the run
 * or hands it to the replace expert, which reports through a prompter. The replacer and options
 * are references from TarnReplacer and TarnOptions, so Progress attaches its per-file callback to
 * the replacer only while it exists. Exceptions during a run are caught, the progress line is
 * cleared, and the run is reported as stopped.
 */
#include "cli/shiftwell_commands.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <ostream>
#include <vector>

#include "cli/progress_line.h"
#include "cli/terminal_prompter.h"
#include "ide/ide_utils.h"
#include "platform/os/file_system.h"
#include "platform/os/folder_lock.h"
#include "platform/os/path_rules.h"
#include "platform/os/utf8_path.h"
#include "platform/ota/simulated_ide.h"
#include "platform/rtl/ascii.h"
#include "platform/rtl/file_io.h"
#include "platform/rtl/form_file.h"
#include "platform/rtl/form_stream.h"
#include "shiftwell/class_pairs_file.h"
#include "shiftwell/file_utils.h"
#include "shiftwell/replace_expert.h"
#include "shiftwell/replace_options.h"
#include "shiftwell/replacer.h"
#include "shiftwell/rexpert_res.h"
#include "shiftwell/tarn_replacer.h"

namespace cli {
namespace {

using shiftwell::TComponentReplacer;
using shiftwell::TReplaceOptions;

// Falls back to the path as given when std::filesystem::absolute fails; otherwise normalised
// lexically, so "/p/a/./b/.." becomes "/p/a/" with a trailing separator.
std::string Absolute(const std::string& path) {
  std::error_code ec;
  const auto absolute = std::filesystem::absolute(os::PathFromUtf8(path), ec);
  return ec ? path : os::Utf8FromPath(absolute.lexically_normal());
}

std::string WithoutTrailingSlash(std::string path) {
  // Stops at the root as RootLength counts it, and at one character, so "/p/a/" becomes "/p/a"
  // while "/" stays whole.
  while (path.size() > std::max<std::size_t>(os::RootLength(path), 1) && os::IsPathSeparator(path.back())) {
    path.pop_back();
  }
  return path;
}

// The backup folder the wizard would use: RBackup below the base folder by default, and
// a relative folder below it.
std::string BackupFolder(const ReplaceArgs& args, const std::string& base) {
  if (args.backup_dir.empty()) return shiftwell::CombinePath(base, "RBackup");
  if (os::RootLength(args.backup_dir) > 0) return args.backup_dir;  // "/x", "C:\x", "\\server\share\x"
  return shiftwell::CombinePath(base, args.backup_dir);
}

// Shows each file as the run reaches it, on a terminal, and clears that line before
// anything else is printed.
class Progress {
 public:
  Progress(TComponentReplacer& replacer, std::ostream& err)
      : replacer_(replacer), line_(err, TProgressLine::CanShowOn(err)) {
    // Reset first, so a disabled line leaves no callback from an earlier owner on the replacer.
    replacer_.OnProcessFile = nullptr;
    if (!line_.Enabled()) return;
    replacer_.OnProcessFile = [this](std::size_t index, std::size_t count, const std::string& path) {
      line_.Show(index, count, path);
    };
  }
  // The callback captures this, so it is removed here; later calls on the replacer then cannot
  // reach a destroyed Progress.
  ~Progress() { replacer_.OnProcessFile = nullptr; }
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  void Clear() { line_.Clear(); }

 private:
  TComponentReplacer& replacer_;
  TProgressLine line_;
};

// The expert's messages on the terminal, after the progress line is cleared. The save
// warnings are answered Yes: the command itself asks for the run.
class RunPrompter final : public rtl::Prompter {
 public:
  RunPrompter(Progress& progress, std::ostream& out, std::ostream& err)
      : progress_(progress), terminal_("shiftwell", true, out, err) {}
  void ShowError(const std::string& caption, const std::string& text) override {
    // Clearing first keeps the message from being appended to the half-drawn progress text.
    progress_.Clear();
    terminal_.ShowError(caption, text);
  }
  void ShowInformation(const std::string& caption, const std::string& text) override {
    progress_.Clear();
    terminal_.ShowInformation(caption, text);
  }
  // Every yes/no question gets Yes without being shown, not only the save warnings.
  bool AskYesNo(const std::string&, const std::string&) override { return true; }

 private:
  Progress& progress_;
  TerminalPrompter terminal_;
};

// The project's units to convert: the chosen names, or the path of every module.
std::vector<std::string> ProjectUnitList(const std::vector<std::string>& chosen) {
  // Names given with --unit are returned as they are, without being checked against the project.
  if (!chosen.empty()) return chosen;
  std::vector<std::string> modules;
  // The module list comes from the simulated IDE, so this only works after Configure has opened
  // the project.
  const int count = ide::TIDEUtils::GetProjectModuleCount();
  for (int i = 0; i < count; ++i) {
    std::string module;
    ide::TIDEUtils::GetProjectModuleFileName(i, module);
    modules.push_back(module);
  }
  return modules;
}

// Sets the options from the arguments; `base` gets the project's folder.
int Configure(const ReplaceArgs& args, ota::TSimulatedIDE& ide, TReplaceOptions& options, std::string& base,
              std::ostream& err) {
  // With --folder the folder must exist. Run in "/p" with "src/", it becomes "/p/src", which is
  // both the scanned directory and the base for the backup folder.
  if (!args.folder.empty()) {
    if (os::KindOf(args.folder) != os::FileKind::kFolder) {
      err << "shiftwell: folder '" << args.folder << "' does not exist\n";
      return kShiftwellBadArguments;
    }
    options.Dest = 1;
    options.Directory = WithoutTrailingSlash(Absolute(args.folder));
    options.IncludeSubDirs = args.subdirs;
    base = options.Directory;
  } else {
    if (os::KindOf(args.project) != os::FileKind::kFile) {
      err << "shiftwell: project '" << args.project << "' does not exist\n";
      return kShiftwellBadArguments;
    }
    options.Dest = 0;
    const std::string project = Absolute(args.project);
    // The code page is set before OpenProject because it decodes the file names the project gives.
    ide.SetCodePage(rtl::AnsiCodePage::Get(args.codepage));
    ide::TIDEUtils::OpenProject(project);
    options.UnitList = ProjectUnitList(args.units);
    // The base is the project's folder, so by default the backups go to RBackup beside the .dpr.
    base = shiftwell::ExtractFileDir(project);
  }
  options.MakeBackup = !args.no_backup;
  // Computed only once base is known; a relative --backup-dir such as "bak" ends up below base.
  options.BackupDir = BackupFolder(args, base);
  options.WriteLog = !args.no_log;
  options.ViewLog = args.view_log;
  options.CodePage = args.codepage;
  options.SkipUnreadableForms = args.skip_unreadable_forms;
  options.SkipMissingUnits = args.skip_missing_units;
  // An empty string means no pairs file, which CheckPairsFile then skips.
  options.PairsFile = args.pairs.empty() ? "" : Absolute(args.pairs);
  return kShiftwellOk;
}

// A pairs file is checked before anything runs, so that its faults are bad arguments.
bool CheckPairsFile(const TReplaceOptions& options, const TComponentReplacer& replacer, std::ostream& err) {
  if (options.PairsFile.empty()) return true;
  try {
    // Reading the file here turns any std::exception from ReadClassPairsFile into a printed
    // message and exit 2, before the run starts.
    shiftwell::ReadClassPairsFile(options.PairsFile, replacer.Table);
    return true;
  } catch (const std::exception& e) {
    err << "shiftwell: " << e.what() << "\n";
    return false;
  }
}

// The number of properties the rebuilt objects dropped, and where each is named.
void ReportDroppedProperties(const TReplaceOptions& options, const TComponentReplacer& replacer, std::ostream& out) {
  // Dropped is filled on replacer.Forms by the run; a count of zero prints nothing.
  const std::size_t count = replacer.Forms.Dropped.size();
  if (count == 0) return;
  // Without a log, the names can only be had from a dry run, which lists the properties that would
  // be dropped.
  out << shiftwell::DroppedCountText(count)
      << (options.WriteLog ? "; each is named in the log\n" : "; --dry-run on the unconverted project names each\n");
}

// A dry run: the patch and the dropped-property report on standard output, what it
// came to on standard error.
int PreviewReplace(const TReplaceOptions& options, TComponentReplacer& replacer, std::ostream& out, std::ostream& err) {
  // ChangedFiles is read only after PreviewRun, so it holds the count for this preview.
  const std::string preview = replacer.PreviewRun(options);
  out << preview << std::flush;
  const int files = replacer.ChangedFiles;
  // Singular only for exactly one: zero gives "0 files would change".
  err << (files == 1 ? "1 file" : std::to_string(files) + " files") << " would change; no file was changed (dry run)\n";
  return kShiftwellOk;
}

int ReplaceOutcome(shiftwell::TRunOutcome outcome, const TReplaceOptions& options, const TComponentReplacer& replacer,
                   std::ostream& out) {
  // Succeeded names the log and the undo file only when the options asked for them. Failed still
  // reports dropped properties. A declined or unsaved run falls through to kShiftwellStopped.
  switch (outcome) {
    case shiftwell::TRunOutcome::Succeeded:
      if (options.WriteLog) out << "Log: " << replacer.LogFileName() << "\n";
      if (options.MakeBackup) out << "Undo file: " << shiftwell::TBackupStore::UndoFilePath(options.BackupDir) << "\n";
      ReportDroppedProperties(options, replacer, out);
      return kShiftwellOk;
    case shiftwell::TRunOutcome::Failed:
      ReportDroppedProperties(options, replacer, out);
      return kShiftwellFailed;
    case shiftwell::TRunOutcome::Declined:
    case shiftwell::TRunOutcome::NotSaved:
      break;
  }
  return kShiftwellStopped;
}

}  // namespace

int RunReplace(const ReplaceArgs& args, std::ostream& out, std::ostream& err) {
  // The simulated IDE lives for the whole call because Configure opens the project in it.
  ota::TSimulatedIDE ide;
  TReplaceOptions& options = shiftwell::TarnOptions();
  TComponentReplacer& replacer = shiftwell::TarnReplacer();
  // Progress and the prompter are built before the try, so the catch handlers can still clear the
  // line.
  Progress progress(replacer, err);
  RunPrompter prompter(progress, out, err);
  try {
    std::string base;
    if (const int status = Configure(args, ide, options, base, err); status != kShiftwellOk) return status;
    if (!CheckPairsFile(options, replacer, err)) return kShiftwellBadArguments;
    // A dry run returns before any expert is made.
    if (args.dry_run) return PreviewReplace(options, replacer, out, err);
    shiftwell::TCompReplaceExpert expert(&replacer, prompter, {});
    return ReplaceOutcome(expert.RunReplace(replacer), options, replacer, out);
  } catch (const os::EFolderLocked& e) {
    // Each handler clears the progress line first, so its message starts on a fresh line.
    progress.Clear();
    err << "shiftwell: " << e.what() << "\nNo file was changed. Try again when that run has finished.\n";
    return kShiftwellStopped;
  } catch (const shiftwell::EMissingUnit& e) {
    progress.Clear();
    err << "shiftwell: " << e.what() << "\nNo file was changed. --skip-missing-units logs such units and converts "
        << "the rest.\n";
    return kShiftwellStopped;
  } catch (const std::exception& e) {
    progress.Clear();
    err << "shiftwell: " << e.what() << "\nNo file was changed.\n";
    return kShiftwellStopped;
  }
}

int RunConvert(const ConvertArgs& args, std::ostream& out, std::ostream& err) {
  // Giving both -o and --in-place is refused before the form file is read.
  if (!args.output.empty() && args.in_place) {
    err << "shiftwell: give either -o or --in-place\n";
    return kShiftwellBadArguments;
  }
  try {
    const rtl::AnsiCodePage& code_page = rtl::AnsiCodePage::Get(args.codepage);
    const rtl::TFormFile form = rtl::ReadFormFile(rtl::ReadFileBytes(args.form), code_page);
    // An empty --to flips the format: a text form goes to binary and a binary one goes to text.
    const bool to_binary = args.to.empty() ? !form.IsBinary : args.to == "binary";
    std::string bytes = form.Text;
    if (to_binary) {
      // A binary form keeps the resource name from its header. A text form, or a binary one whose
      // header has no name, gets a name derived from its text.
      const std::string name =
          form.IsBinary && !form.Header.ResName.empty() ? form.Header.ResName : rtl::DefaultResourceName(form.Text);
      bytes = rtl::BinaryFormFile(form.Text, name, code_page, &form.Notes.utf8_strings);
    } else if (!form.IsBinary) {
      rtl::ObjectTextToBinary(form.Text, code_page);  // a text form is checked even when it stays text
    }
    // --in-place writes over the form itself, otherwise the -o file is used; with neither, the
    // text goes to standard output.
    const std::string target = args.in_place ? args.form : args.output;
    if (target.empty()) {
      // Binary bytes are never written to standard output.
      if (to_binary) {
        err << "shiftwell: binary output needs -o FILE or --in-place\n";
        return kShiftwellBadArguments;
      }
      out << bytes;
      return kShiftwellOk;
    }
    rtl::WriteFileAtomic(target, bytes);
    return kShiftwellOk;
  } catch (const rtl::EFormError& e) {
    err << "shiftwell: " << args.form << ": " << e.what() << "\n";
    return kShiftwellStopped;
  } catch (const std::exception& e) {
    err << "shiftwell: " << e.what() << "\n";
    return kShiftwellStopped;
  }
}

// Set up like RunReplace; only Succeeded gives kShiftwellOk, and any other outcome gives
// kShiftwellFailed.
int RunRestore(const std::string& undo_file, std::ostream& out, std::ostream& err) {
  ota::TSimulatedIDE ide;
  TComponentReplacer& replacer = shiftwell::TarnReplacer();
  Progress progress(replacer, err);
  RunPrompter prompter(progress, out, err);
  try {
    shiftwell::TCompReplaceExpert expert(&replacer, prompter, {});
    return expert.RunRestore(undo_file) == shiftwell::TRunOutcome::Succeeded ? kShiftwellOk : kShiftwellFailed;
  } catch (const os::EFolderLocked& e) {
    err << "shiftwell: " << e.what() << "\nNo file was restored. Try again when that run has finished.\n";
    return kShiftwellStopped;
  } catch (const std::exception& e) {
    err << "shiftwell: " << e.what() << "\n";
    return kShiftwellStopped;
  }
}

}  // namespace cli
