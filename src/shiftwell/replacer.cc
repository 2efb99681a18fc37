#include "shiftwell/replacer.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

#include "ide/ide_utils.h"
#include "platform/os/file_identity.h"
#include "platform/os/file_system.h"
#include "platform/os/folder_lock.h"
#include "platform/os/process.h"
#include "platform/os/temp_folder.h"
#include "platform/os/utf8_path.h"
#include "platform/rtl/ascii.h"
#include "platform/rtl/file_io.h"
#include "platform/rtl/file_lookup.h"
#include "platform/strand/strand.h"
#include "shiftwell/class_pairs_file.h"
#include "shiftwell/file_replacement.h"
#include "shiftwell/file_utils.h"
#include "shiftwell/replace_options.h"
#include "shiftwell/replace_preview.h"
#include "shiftwell/source_rewriter.h"
#include "shiftwell/unit_list.h"
#include "shiftwell/unit_read_ahead.h"

namespace shiftwell {
namespace {

bool Exists(const std::string& path) { return os::KindOf(path) != os::FileKind::kMissing; }

// Closes the log and ends the wait cursor however the run ends.
class RunGuard {
 public:
  explicit RunGuard(TLogWriter& log) : log_(log) { strand::StartWait(); }
  ~RunGuard() {
    try {
      log_.Close();
    } catch (const rtl::EFileError&) {
    }
    strand::StopWait();
  }
  RunGuard(const RunGuard&) = delete;
  RunGuard& operator=(const RunGuard&) = delete;

 private:
  TLogWriter& log_;
};

// The run's private temporary folder ($DS1, $DS2, ...), removed however the run ends.
std::unique_ptr<os::TPrivateTempFolder> MakeTempFolder() {
  try {
    return std::make_unique<os::TPrivateTempFolder>("$DS");
  } catch (const std::runtime_error& e) {
    throw EReplaceError(e.what());
  }
}

// Whether `a` and `b` name the same file or folder.
bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  const std::optional<os::TFileFacts> first = os::FactsOf(a, os::Links::kFollow, ec);
  const std::optional<os::TFileFacts> second = os::FactsOf(b, os::Links::kFollow, ec);
  return first && second && first->identity == second->identity;
}

// The folders a run holds locked, each once.
class RunLocks {
 public:
  // Locks `folder` unless it is empty or already held; raises os::EFolderLocked when
  // another run holds it.
  void Lock(const std::string& folder) {
    if (folder.empty()) return;
    for (const auto& [held, lock] : locks_) {
      if (SameFile(held, folder)) return;
    }
    locks_.emplace_back(folder, std::make_unique<os::TFolderLock>(folder));
  }

 private:
  std::vector<std::pair<std::string, std::unique_ptr<os::TFolderLock>>> locks_;
};

std::vector<std::string> ProjectModules() {
  std::vector<std::string> modules;
  const int count = ide::TIDEUtils::GetProjectModuleCount();
  for (int m = 0; m < count; ++m) {
    std::string module;
    ide::TIDEUtils::GetProjectModuleFileName(m, module);
    modules.push_back(module);
  }
  return modules;
}

}  // namespace

TComponentReplacer::TComponentReplacer(TReplaceOptions* options, std::string uses_addition, std::string uses_unit)
    : Table({uses_unit, "{$R"}),
      Forms(Log, std::make_unique<TTarnFormParser>()),
      UsesUnit(rtl::UpperCase(uses_unit)),
      UsesAddition(std::move(uses_addition)),
      Options(options) {
  Log.Title = WizardName(*Options) + " log";
  Log.StampCaption = "Created at:";
  Log.DoubleSpaced = true;
}

TComponentReplacer::~TComponentReplacer() = default;

void TComponentReplacer::ReplaceIdentifier(const std::string&, const std::string& new_name, std::string& result) {
  result = new_name;
}

const rtl::AnsiCodePage& TComponentReplacer::CodePage() const { return rtl::AnsiCodePage::Get(Options->CodePage); }

std::string TComponentReplacer::LogFileName() const { return CombinePath(BaseFolder(), "Wiz_Log.txt"); }

std::string TComponentReplacer::BaseFolder() const {
  return Options->Dest == 1 ? Options->Directory : ExtractFileDir(ide::TIDEUtils::GetProjectFileName());
}

bool TComponentReplacer::Restore(const std::string& undo_file) {
  // The backup folder's lock, which a replace into the same backups holds; an undo file
  // that cannot be there fails on reading.
  RunLocks locks;
  std::string backup_dir = ExtractFileDir(undo_file);
  if (backup_dir.empty()) backup_dir = ".";
  if (os::KindOf(backup_dir) == os::FileKind::kFolder) locks.Lock(backup_dir);
  return Backups.Restore(undo_file, CodePage());
}

bool TComponentReplacer::Run() {
  run_table_.reset();
  run_rules_ = {};
  if (!Options->PairsFile.empty()) {
    TPairsFile file = ReadClassPairsFile(Options->PairsFile, Table);
    run_table_ = Table;
    for (TClassPair& pair : file.pairs) run_table_->AddClassPair(std::move(pair.source), std::move(pair.target));
    run_rules_ = std::move(file.rules);
  }
  Forms.FormParser->Rules = run_rules_.Empty() ? nullptr : &run_rules_;
  Backups.Clear();
  Forms.Dropped.clear();
  Preview.clear();
  ChangedFiles = 0;
  Forms.Table = &RunTable();
  Forms.CodePage = &CodePage();
  Forms.SkipUnreadableForms = Options->SkipUnreadableForms;
  const bool dry_run = Options->DryRun;
  // The project's folder and the backup folder are locked for the whole run, so that
  // neither a second replace nor a restore from the same backups runs alongside.
  RunLocks locks;
  locks.Lock(BaseFolder());
  if (Options->WriteLog && !dry_run) Log.Open(LogFileName());
  bool replaced = false;
  {
    const RunGuard run_guard(Log);
    BuildUnitList();
    struct UnitsGuard {
      TComponentReplacer& r;
      ~UnitsGuard() { r.Units.clear(), r.outputs_.clear(), r.used_temp_names_.clear(); }
    } units_guard{*this};
    if (MakesBackups()) {
      Log.WriteLine("Creating backup folder");
      if (!ForceFolders(Options->BackupDir)) {
        throw EReplaceError("Failed to create directory. (" + Options->BackupDir + ")");
      }
      locks.Lock(Options->BackupDir);
    }
    Log.WriteLine("Allocating temporary folder");
    {
      const std::unique_ptr<os::TPrivateTempFolder> temp = MakeTempFolder();
      ConvertUnits(os::Utf8FromPath(temp->Path()));
      if (dry_run) {
        Preview = BuildPreview();
        return true;
      }
      replaced = ReplaceOriginals();
      Log.WriteLine("Removing temporary folder");
    }
    Log.WriteLine(replaced ? "Replace procedure was performed sucessfully." : "Replace failed.");
  }
  if (Options->WriteLog && Options->ViewLog) os::OpenDocument(LogFileName());
  return replaced;
}

std::string TComponentReplacer::PreviewRun(const TReplaceOptions& options) {
  TReplaceOptions dry_run = options;
  dry_run.DryRun = true;
  struct OptionsGuard {
    TComponentReplacer& r;
    TReplaceOptions* own;
    ~OptionsGuard() { r.Options = own; }
  } guard{*this, Options};
  Options = &dry_run;
  Run();
  return Preview;
}

bool TComponentReplacer::MakesBackups() const { return Options->MakeBackup && !Options->DryRun; }

// Puts the converted files in place of the originals, the backups and the undo file
// safe on disk before the first is replaced.
bool TComponentReplacer::ReplaceOriginals() {
  if (Options->MakeBackup) {
    // The undo file and the backups reach the disk before any original is replaced,
    // so that a restore stays possible whatever happens next.
    Backups.SaveUndoFile(Options->BackupDir);
    rtl::SyncFileSystem(Options->BackupDir);
  }
  const bool replaced = CopyBack();
  if (Options->MakeBackup) Log.WriteLine("Backup file: " + TBackupStore::UndoFilePath(Options->BackupDir));
  return replaced;
}

// The diff of every converted file against its original, then the dropped properties.
std::string TComponentReplacer::BuildPreview() const {
  std::string preview;
  for (std::size_t i = 0; i < Units.size() && i < outputs_.size(); ++i) {
    if (outputs_[i].empty()) continue;
    preview +=
        PreviewOfFile(PreviewPath(Units[i]), rtl::ReadFileBytes(Units[i]), rtl::ReadFileBytes(outputs_[i]), CodePage());
  }
  const std::string report = DroppedPropertiesReport(Forms.Dropped);
  return report.empty() ? preview : preview + (preview.empty() ? "" : "\n") + report;
}

// A file's path in the preview: relative to the scanned folder, with "/" separators.
std::string TComponentReplacer::PreviewPath(const std::string& file) const {
  const std::string base = BaseFolder();
  const std::filesystem::path path = os::PathFromUtf8(file);
  const std::u8string text =
      base.empty() ? path.generic_u8string() : path.lexically_relative(os::PathFromUtf8(base)).generic_u8string();
  return std::string(text.begin(), text.end());
}

// Converts every unit into the temporary folder, backing up what changes. The forms join
// the list while the units are converted, after them; in a project every form is
// scanned for database components before any is rewritten.
void TComponentReplacer::ConvertUnits(const std::string& temp) {
  Forms.Aliases.Clear();
  const std::size_t first_form = Units.size();
  std::string made_folder;  // units come folder by folder: each folder is made once
  RunTable().PrepareFilter();
  TUnitReadAhead read_ahead(Units, [this](const std::string& unit) { return PrepareUnit(unit); });
  for (std::size_t i = 0; i < Units.size(); ++i) {
    if (i == first_form && Options->Dest == 0) {
      for (std::size_t f = first_form; f < Units.size(); ++f) Forms.ScanDatabaseAliases(Units[f]);
    }
    const std::string rel = Options->Dest == 1 ? RelativePath(Units[i]) : ExtractFileName(Units[i]);
    if (Options->Dest == 1) {
      if (std::string folder = CombinePath(temp, ExtractFileDir(rel)); folder != made_folder) {
        ForceFolders(folder);
        made_folder = std::move(folder);
      }
    }
    const int before = ChangedFiles;
    ProcessFile(i, TempOutputPath(temp, rel), i < read_ahead.Count() ? read_ahead.Take(i) : TPreparedUnit{});
    if (ChangedFiles > before && MakesBackups()) {
      Backups.BackUp(Units[i], rel, original_, Options->BackupDir, Options->Dest == 1);
    }
  }
}

void TComponentReplacer::BuildUnitList() {
  Log.WriteLine("Initializing unit list");
  Units = Options->Dest == 1 ? FolderUnits(Options->Directory, Options->IncludeSubDirs)
                             : ProjectUnits(Options->UnitList, ProjectModules());
  outputs_.assign(Units.size(), "");
}

std::string TComponentReplacer::RelativePath(const std::string& file) const {
  const std::string base = CombinePath(Options->Directory, "");
  return file.rfind(base, 0) == 0 ? file.substr(base.size()) : ExtractFileName(file);
}

// In project mode units of the same name from different folders each get a folder of
// their own in the temporary folder.
std::string TComponentReplacer::TempOutputPath(const std::string& temp, const std::string& rel) {
  if (Options->Dest == 1) return CombinePath(temp, rel);
  std::string candidate = CombinePath(temp, rel);
  for (int n = 2; std::any_of(used_temp_names_.begin(), used_temp_names_.end(),
                              [&](const std::string& used) { return rtl::SameText(used, candidate); });
       ++n) {
    const std::string folder = CombinePath(temp, std::to_string(n));
    ForceFolders(folder);
    candidate = CombinePath(folder, rel);
  }
  used_temp_names_.push_back(candidate);
  return candidate;
}

// Runs on the read-ahead thread: touches nothing of the run but the files it reads.
TPreparedUnit TComponentReplacer::PrepareUnit(const std::string& unit) {
  TPreparedUnit prepared;
  try {
    // Mostly the name is the file's own (always in a folder run): the file is read at
    // once, and looked for without regard to case only when that fails.
    if (std::optional<std::string> bytes = rtl::ReadFileBytesIfExists(unit)) {
      prepared.file = unit;
      prepared.bytes = std::move(*bytes);
    } else {
      prepared.file = rtl::FindNamedFile(unit, CodePage());
      prepared.bytes = rtl::ReadFileBytes(prepared.file);
    }
    if (IsUnitSource(prepared.file)) prepared.rewrite = RewriteSource(prepared.bytes, prepared.file, prepared.forms);
  } catch (...) {
    prepared.error = std::current_exception();
  }
  return prepared;
}

std::optional<TSourceRewriter::Result> TComponentReplacer::RewriteSource(const std::string& text,
                                                                         const std::string& file,
                                                                         std::vector<std::string>& forms) {
  if (!RunTable().MayChange(text)) return std::nullopt;
  TSourceRewriter rewriter(*this, [&forms](const std::string& form) { forms.push_back(form); });
  return rewriter.RewriteSource(text, file);
}

// `prepared` is the unit as read ahead, or empty for a file the run reads now.
void TComponentReplacer::ProcessFile(std::size_t index, const std::string& out, TPreparedUnit prepared) {
  const bool read_ahead = !prepared.file.empty();
  const std::string file = read_ahead ? prepared.file : rtl::FindNamedFile(Units[index], CodePage());
  Units[index] = file;
  if (OnProcessFile) OnProcessFile(index, Units.size(), file);
  if (Options->Dest == 0 && IsUnitSource(file) && !Exists(file)) {
    if (!Options->SkipMissingUnits) {
      throw EMissingUnit("The project lists the unit '" + file + "', which does not exist");
    }
    Log.WriteLine("Skipped missing unit: " + file);
    return;
  }
  Log.WriteLine("Processing file: " + file);
  if (MakesBackups() && file.find('=') != std::string::npos) {
    throw EReplaceError("Cannot back up '" + file + "': an undo file cannot hold a path that contains '='");
  }
  if (prepared.error) std::rethrow_exception(prepared.error);
  original_ = read_ahead ? std::move(prepared.bytes) : rtl::ReadFileBytes(file);  // also what a backup holds
  if (IsUnitSource(file)) {
    if (!read_ahead) prepared.rewrite = RewriteSource(original_, file, prepared.forms);
    return ProcessSource(index, out, prepared);
  }
  if (Forms.RewriteForm(file, original_, out)) {
    outputs_[index] = out;
    ++ChangedFiles;
  }
}

void TComponentReplacer::ProcessSource(std::size_t index, const std::string& out, const TPreparedUnit& prepared) {
  for (const std::string& form : prepared.forms) {
    Units.push_back(form);
    outputs_.push_back("");
  }
  if (!prepared.rewrite) {
    Log.WriteLine(ChangesText(0));
    return;
  }
  const TSourceRewriter::Result& result = *prepared.rewrite;
  Log.WriteLine(ChangesText(result.changes));
  if (result.untouched) return;
  rtl::WriteNewFile(out, result.text);
  outputs_[index] = out;
  ++ChangedFiles;
}

bool TComponentReplacer::CopyBack() {
  std::vector<Replacement> replacements;
  for (std::size_t i = 0; i < Units.size(); ++i) {
    if (i < outputs_.size() && !outputs_[i].empty()) replacements.push_back({outputs_[i], Units[i]});
  }
  if (ChangedFiles > 0) Log.WriteLine("Replacing original files with changed versions");
  const std::vector<std::string> failures = ReplaceFiles(replacements, true);
  for (const std::string& failure : failures) Log.WriteLine(failure);
  return failures.empty();
}

}  // namespace shiftwell
