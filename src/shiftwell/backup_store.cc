#include "shiftwell/backup_store.h"

#include <algorithm>

#include "platform/os/file_system.h"
#include "platform/os/path_rules.h"
#include "platform/rtl/ascii.h"
#include "platform/rtl/failpoint.h"
#include "platform/rtl/file_io.h"
#include "platform/rtl/file_lookup.h"
#include "platform/rtl/text_lines.h"
#include "shiftwell/file_replacement.h"
#include "shiftwell/file_utils.h"
#include "shiftwell/replacer.h"

namespace shiftwell {
namespace {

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

// Puts each backup back over its file. The copies are made beside the backups and renamed
// over the files, so that a run stopped at any point leaves no half-made copy beside the
// user's files (only in the backup folder). True when every file was replaced.
bool ReplaceFromBackups(const std::vector<Replacement>& replacements) {
  std::vector<Replacement> copies;
  struct RemoveLeftovers {
    std::vector<Replacement>& copies;
    ~RemoveLeftovers() {
      for (const Replacement& c : copies) rtl::DiscardStagedFile(c.source);  // those not renamed
    }
  } remove{copies};
  try {
    for (const Replacement& r : replacements) {
      const std::string beside_backup = os::CombinePath(os::FolderPart(r.source), os::NamePart(r.target));
      copies.push_back({rtl::StageFile(beside_backup, {rtl::ReadFileBytes(r.source)}), r.target});
    }
  } catch (const rtl::EFileError&) {
    return false;
  }
  return ReplaceFiles(copies, true).empty();
}

}  // namespace

std::vector<std::string> ReadUndoLines(const std::string& undo_file) {
  const std::string text = rtl::ReadFileBytes(undo_file);
  std::vector<std::string> lines;
  int line_number = 0;
  for (std::string_view line : rtl::SplitLines(text)) {
    ++line_number;
    if (line.empty()) continue;
    if (line.find('=') == std::string_view::npos || line.front() == '=' || line.back() == '=') {
      throw EReplaceError("Undo file '" + undo_file + "', line " + std::to_string(line_number) +
                          ": expected file=backup, found '" + std::string(line) + "'");
    }
    lines.emplace_back(line);
  }
  return lines;
}

std::string TBackupStore::UndoFilePath(const std::string& backup_dir) { return CombinePath(backup_dir, "RExpert.reu"); }

void TBackupStore::Clear() {
  Backups.Clear();
  used_backups_.clear();
  made_folder_.clear();
}

void TBackupStore::BackUp(const std::string& file, const std::string& rel, const std::string& original,
                          const std::string& backup_dir, bool folder_mode) {
  std::string backup;
  if (folder_mode) {
    if (std::string folder = CombinePath(backup_dir, ExtractFileDir(rel)); folder != made_folder_) {
      ForceFolders(folder);
      made_folder_ = std::move(folder);
    }
    backup = GetBackupFileName(CombinePath(backup_dir, rel));
  } else {
    backup = CombinePath(backup_dir, ExtractFileName(GetBackupFileName(file)));
    for (int n = 2; std::any_of(used_backups_.begin(), used_backups_.end(),
                                [&](const std::string& used) { return rtl::SameText(used, backup); });
         ++n) {
      const std::string folder = CombinePath(backup_dir, std::to_string(n));
      ForceFolders(folder);
      backup = CombinePath(folder, ExtractFileName(GetBackupFileName(file)));
    }
  }
  used_backups_.push_back(backup);
  // A backup that cannot be made ends the run while every original is still unchanged.
  // Where it can, the backup is a second name of the original file rather than a copy:
  // the copy-back renames the converted file over the original's name, which leaves the
  // original's contents to the backup alone, without writing them again.
  if (rtl::Failpoint("copy")) throw rtl::EFileError("Cannot copy to '" + backup + "'");
  if (!rtl::LinkFileAtomic(file, backup, original)) rtl::WriteFileAtomic(backup, original);
  SetBackupLine(Backups, file, backup);
}

std::string TBackupStore::SaveUndoFile(const std::string& backup_dir) const {
  std::string text;
  for (const auto& entry : Backups) text += entry.text + "\r\n";
  const std::string path = UndoFilePath(backup_dir);
  rtl::WriteFileAtomic(path, text);
  return path;
}

bool TBackupStore::Restore(const std::string& undo_file, const rtl::AnsiCodePage& code_page) {
  const std::vector<std::string> lines = ReadUndoLines(undo_file);
  struct ClearBackups {
    rtl::StringList& backups;
    ~ClearBackups() { backups.Clear(); }
  } clear{Backups};
  Backups.Clear();
  for (const std::string& line : lines) Backups.Add(line);
  std::vector<Replacement> replacements;
  for (const auto& entry : Backups) {
    const std::size_t eq = entry.text.find('=');
    const std::string backup = rtl::FindNamedFile(entry.text.substr(eq + 1), code_page);
    if (os::KindOf(backup) != os::FileKind::kFile) return false;
    replacements.push_back({backup, rtl::FindNamedFile(entry.text.substr(0, eq), code_page)});
  }
  return !replacements.empty() && ReplaceFromBackups(replacements);
}

}  // namespace shiftwell
