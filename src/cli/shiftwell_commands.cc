#include "cli/shiftwell_commands.h"

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <ostream>

#include "ide/ide_utils.h"
#include "platform/ota/simulated_ide.h"
#include "platform/rtl/ascii.h"
#include "platform/rtl/file_io.h"
#include "platform/rtl/form_file.h"
#include "platform/rtl/form_stream.h"
#include "shiftwell/file_utils.h"
#include "shiftwell/replace_options.h"
#include "shiftwell/replacer.h"
#include "shiftwell/rexpert_res.h"
#include "shiftwell/tarn_replacer.h"

namespace cli {
namespace {

using shiftwell::TComponentReplacer;
using shiftwell::TReplaceOptions;

std::string Absolute(const std::string& path) {
  std::error_code ec;
  const auto absolute = std::filesystem::absolute(path, ec);
  return ec ? path : absolute.lexically_normal().string();
}

std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// The backup folder the wizard would use: RBackup below the base folder by default, and
// a relative folder below it.
std::string BackupFolder(const ReplaceArgs& args, const std::string& base) {
  if (args.backup_dir.empty()) return shiftwell::CombinePath(base, "RBackup");
  if (args.backup_dir.front() == '/') return args.backup_dir;
  return shiftwell::CombinePath(base, args.backup_dir);
}

// On a terminal, each file is shown as the run reaches it.
void ShowProgress(TComponentReplacer& replacer, std::ostream& err, bool& shown) {
  replacer.OnProcessFile = nullptr;
  if (&err != &std::cerr || !::isatty(STDERR_FILENO)) return;
  replacer.OnProcessFile = [&err, &shown](std::size_t index, std::size_t count, const std::string& path) {
    err << "\r\033[K[" << index + 1 << "/" << count << "] " << path << std::flush;
    shown = true;
  };
}

// The project's .pas modules, as the wizard's unit list holds them.
std::string ProjectUnitList(const std::vector<std::string>& chosen) {
  std::string list;
  if (!chosen.empty()) {
    for (const std::string& unit : chosen) list += unit + "\r\n";
    return list;
  }
  const int count = ide::TIDEUtils::GetProjectModuleCount();
  for (int i = 0; i < count; ++i) {
    std::string module;
    ide::TIDEUtils::GetProjectModuleFileName(i, module);
    if (rtl::UpperCase(shiftwell::ExtractFileExt(module)) == ".PAS")
      list += shiftwell::ExtractFileName(module) + "\r\n";
  }
  return list;
}

int Configure(const ReplaceArgs& args, ota::TSimulatedIDE& ide, TReplaceOptions& options, std::ostream& err) {
  std::error_code ec;
  std::string base;
  if (!args.folder.empty()) {
    if (!std::filesystem::is_directory(args.folder, ec)) {
      err << "shiftwell: folder '" << args.folder << "' does not exist\n";
      return kShiftwellBadArguments;
    }
    options.Dest = 1;
    options.Directory = WithoutTrailingSlash(Absolute(args.folder));
    options.IncludeSubDirs = args.subdirs;
    base = options.Directory;
  } else {
    if (!std::filesystem::is_regular_file(args.project, ec)) {
      err << "shiftwell: project '" << args.project << "' does not exist\n";
      return kShiftwellBadArguments;
    }
    options.Dest = 0;
    const std::string project = Absolute(args.project);
    ide.SetCodePage(rtl::AnsiCodePage::Get(args.codepage));
    ide::TIDEUtils::OpenProject(project);
    options.UnitList = ProjectUnitList(args.units);
    base = shiftwell::ExtractFileDir(project);
  }
  options.MakeBackup = !args.no_backup;
  options.BackupDir = BackupFolder(args, base);
  options.WriteLog = !args.no_log;
  options.ViewLog = args.view_log;
  options.CodePage = args.codepage;
  return kShiftwellOk;
}

}  // namespace

int RunReplace(const ReplaceArgs& args, std::ostream& out, std::ostream& err) {
  ota::TSimulatedIDE ide;
  TReplaceOptions& options = shiftwell::TarnOptions();
  TComponentReplacer& replacer = shiftwell::TarnReplacer();
  bool progress_shown = false;
  try {
    if (const int status = Configure(args, ide, options, err); status != kShiftwellOk) return status;
    if (options.Dest == 0 && !ide::TIDEUtils::SaveProject()) {
      err << "shiftwell: " << shiftwell::LoadMessage(shiftwell::kMsgCannotStartReplace) << "\n"
          << shiftwell::LoadMessage(shiftwell::kMsgProjectNotSaved) << "\n";
      return kShiftwellStopped;
    }
    replacer.SkipUnreadableForms = args.skip_unreadable_forms;
    replacer.SkipMissingUnits = args.skip_missing_units;
    ShowProgress(replacer, err, progress_shown);
    const bool replaced = replacer.Run();
    if (progress_shown) err << "\r\033[K" << std::flush;
    if (options.Dest == 0) {
      for (int i = 0; i < ide::TIDEUtils::GetProjectModuleCount(); ++i) {
        std::string module;
        ide::TIDEUtils::GetProjectModuleFileName(i, module);
        if (rtl::UpperCase(shiftwell::ExtractFileExt(module)) == ".PAS") ide::TIDEUtils::ReloadFile(module);
      }
    }
    if (!replaced) {
      err << "shiftwell: " << shiftwell::LoadMessage(shiftwell::kMsgReplaceFailed) << "\n";
      return kShiftwellFailed;
    }
    out << shiftwell::LoadMessage(shiftwell::kMsgReplaceSucceeded) << "\n";
    if (options.WriteLog) out << "Log: " << replacer.LogFileName() << "\n";
    if (options.MakeBackup) out << "Undo file: " << shiftwell::CombinePath(options.BackupDir, "RExpert.reu") << "\n";
    return kShiftwellOk;
  } catch (const shiftwell::EMissingUnit& e) {
    if (progress_shown) err << "\r\033[K" << std::flush;
    err << "shiftwell: " << e.what() << "\nNo file was changed. --skip-missing-units logs such units and converts "
        << "the rest.\n";
    return kShiftwellStopped;
  } catch (const std::exception& e) {
    if (progress_shown) err << "\r\033[K" << std::flush;
    err << "shiftwell: " << e.what() << "\nNo file was changed.\n";
    return kShiftwellStopped;
  }
}

int RunConvert(const ConvertArgs& args, std::ostream& out, std::ostream& err) {
  if (!args.output.empty() && args.in_place) {
    err << "shiftwell: give either -o or --in-place\n";
    return kShiftwellBadArguments;
  }
  try {
    const rtl::AnsiCodePage& code_page = rtl::AnsiCodePage::Get(args.codepage);
    const rtl::TFormFile form = rtl::ReadFormFile(rtl::ReadFileBytes(args.form), code_page);
    const bool to_binary = args.to.empty() ? !form.IsBinary : args.to == "binary";
    std::string bytes = form.Text;
    if (to_binary) {
      const std::string name =
          form.IsBinary && !form.Header.ResName.empty() ? form.Header.ResName : rtl::DefaultResourceName(form.Text);
      bytes = rtl::BinaryFormFile(form.Text, name, code_page, &form.Notes.utf8_strings);
    } else if (!form.IsBinary) {
      rtl::ObjectTextToBinary(form.Text, code_page);  // a text form is checked even when it stays text
    }
    const std::string target = args.in_place ? args.form : args.output;
    if (target.empty()) {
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

int RunRestore(const std::string& undo_file, std::ostream& out, std::ostream& err) {
  try {
    if (shiftwell::TarnReplacer().Restore(undo_file)) {
      out << shiftwell::LoadMessage(shiftwell::kMsgRestoreSucceeded) << "\n";
      return kShiftwellOk;
    }
    err << "shiftwell: " << shiftwell::LoadMessage(shiftwell::kMsgRestoreFailed) << "\n";
    return kShiftwellFailed;
  } catch (const std::exception& e) {
    err << "shiftwell: " << e.what() << "\n";
    return kShiftwellStopped;
  }
}

}  // namespace cli
