// Backups, the undo file, copying the converted files back, and restoring.

#include <algorithm>

#include "platform/rtl/ascii.h"
#include "platform/rtl/failpoint.h"
#include "platform/rtl/file_io.h"
#include "platform/rtl/file_lookup.h"
#include "shiftwell/file_utils.h"
#include "shiftwell/replace_options.h"
#include "shiftwell/replacer.h"

namespace shiftwell {
namespace {

constexpr const char* kUndoFileName = "RExpert.reu";

struct Replacement {
  std::string source;
  std::string target;
};

// Replaces every target or none: each new file is first made ready beside its target,
// and only when all are ready are they renamed over the targets. A new file on the
// target's file system is renamed as it is (with the target's permissions); one on
// another is copied beside the target first. Returns the failures, each naming its file.
std::vector<std::string> ReplaceFiles(const std::vector<Replacement>& replacements, bool sources_are_temporary) {
  std::vector<std::string> staged;
  std::vector<bool> copied;
  try {
    for (const Replacement& r : replacements) {
      if (sources_are_temporary && rtl::PrepareForRename(r.source, r.target)) {
        staged.push_back(r.source);
        copied.push_back(false);
      } else {
        staged.push_back(rtl::StageFile(r.target, {rtl::ReadFileBytes(r.source)}));
        copied.push_back(true);
      }
    }
  } catch (const rtl::EFileError& e) {
    for (std::size_t i = 0; i < staged.size(); ++i) {
      if (copied[i]) rtl::DiscardStagedFile(staged[i]);
    }
    return {e.what()};
  }
  std::vector<std::string> failures;
  for (std::size_t i = 0; i < staged.size(); ++i) {
    try {
      rtl::CommitStagedFile(staged[i], replacements[i].target);
    } catch (const rtl::EFileError& e) {
      failures.push_back(e.what());
    }
  }
  return failures;
}

// Sets the line "file=backup", replacing an earlier line of the same file.
void SetBackupLine(rtl::StringList& backups, const std::string& file, const std::string& backup) {
  for (std::size_t i = 0; i < backups.Count(); ++i) {
    if (backups[i].compare(0, file.size() + 1, file + "=") == 0) {
      backups.Delete(i);
      break;
    }
  }
  backups.Add(file + "=" + backup);
}

}  // namespace

void TComponentReplacer::BackUp(const std::string& file, const std::string& rel, const std::string& original) {
  std::string backup;
  if (Options->Dest == 1) {
    ForceFolders(CombinePath(Options->BackupDir, ExtractFileDir(rel)));
    backup = GetBackupFileName(CombinePath(Options->BackupDir, rel));
  } else {
    // All backups lie side by side; a second unit of the same name gets a folder of its own.
    backup = CombinePath(Options->BackupDir, ExtractFileName(GetBackupFileName(file)));
    for (int n = 2; std::any_of(used_backups_.begin(), used_backups_.end(),
                                [&](const std::string& used) { return rtl::SameText(used, backup); });
         ++n) {
      const std::string folder = CombinePath(Options->BackupDir, std::to_string(n));
      ForceFolders(folder);
      backup = CombinePath(folder, ExtractFileName(GetBackupFileName(file)));
    }
  }
  used_backups_.push_back(backup);
  // A backup that cannot be made ends the run while every original is still unchanged.
  // It is written from the bytes just read and converted (a copy, never a second name of
  // the original: an original that stays in place could still be edited afterwards).
  if (rtl::Failpoint("copy")) throw rtl::EFileError("Cannot copy to '" + backup + "'");
  rtl::WriteFileAtomic(backup, original);
  SetBackupLine(Backups, file, backup);
}

void TComponentReplacer::SaveUndoFile() {
  std::string text;
  for (const auto& entry : Backups) text += entry.text + "\r\n";
  rtl::WriteFileAtomic(CombinePath(Options->BackupDir, kUndoFileName), text);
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

bool TComponentReplacer::Restore(const std::string& undo_file) {
  const std::string text = rtl::ReadFileBytes(undo_file);
  struct ClearBackups {
    rtl::StringList& backups;
    ~ClearBackups() { backups.Clear(); }
  } clear{Backups};
  Backups.Clear();
  std::size_t start = 0;
  for (int line_number = 1; start < text.size(); ++line_number) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    start = end + 1;
    if (line.empty()) continue;
    if (line.find('=') == std::string::npos || line.front() == '=' || line.back() == '=') {
      throw EReplaceError("Undo file '" + undo_file + "', line " + std::to_string(line_number) +
                          ": expected file=backup, found '" + line + "'");
    }
    Backups.Add(line);
  }
  std::vector<Replacement> replacements;
  for (const auto& entry : Backups) {
    const std::size_t eq = entry.text.find('=');
    const std::string backup = rtl::FindNamedFile(entry.text.substr(eq + 1), CodePage());
    std::error_code ec;
    if (!std::filesystem::is_regular_file(backup, ec)) return false;
    replacements.push_back({backup, rtl::FindNamedFile(entry.text.substr(0, eq), CodePage())});
  }
  return !replacements.empty() && ReplaceFiles(replacements, false).empty();
}

}  // namespace shiftwell
