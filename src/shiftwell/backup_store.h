#pragma once

#include <string>
#include <vector>

#include "platform/rtl/ansi_code_page.h"
#include "platform/rtl/string_list.h"

namespace shiftwell {

// The "file=backup" lines of an undo file, empty lines passed over. Raises EFileError
// when it cannot be read and EReplaceError naming the file and line of a line without
// "=" or with an empty side.
std::vector<std::string> ReadUndoLines(const std::string& undo_file);

// The backup copies of a run's changed files, their list (the undo list, lines of
// "file=backup"), the undo file that keeps it, and the restore from an undo file.
class TBackupStore {
 public:
  rtl::StringList Backups;

  // Forgets the list and the backup names of the last run.
  void Clear();
  // Writes the backup of `file`, whose bytes are `original`, and lists it. In folder mode
  // the backups mirror the scanned folder (`rel` is the file's path below it); in project
  // mode they lie side by side, a second file of the same name in a numbered folder.
  // Raises when the backup cannot be written.
  void BackUp(const std::string& file, const std::string& rel, const std::string& original,
              const std::string& backup_dir, bool folder_mode);
  // Writes the undo file "RExpert.reu" into the folder and returns its path.
  std::string SaveUndoFile(const std::string& backup_dir) const;
  // Copies the backups listed in the undo file back over their files: true when all were
  // restored, false (nothing copied) when a backup is missing or a copy fails. Raises for
  // an undo file that cannot be read or holds a line without "=". Names in the file are
  // looked up as the code page reads them, without regard to case.
  bool Restore(const std::string& undo_file, const rtl::AnsiCodePage& code_page);

  static std::string UndoFilePath(const std::string& backup_dir);

 private:
  std::vector<std::string> used_backups_;
  std::string made_folder_;  // the folder of the last backup in folder mode, made already
};

}  // namespace shiftwell
