#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/ansi_code_page.h"
#include "shiftwell/backup_store.h"
#include "shiftwell/class_table.h"
#include "shiftwell/form_parser.h"
#include "shiftwell/form_rewriter.h"
#include "shiftwell/log_writer.h"
#include "shiftwell/property_rules.h"
#include "shiftwell/replace_errors.h"
#include "shiftwell/source_rewriter.h"
#include "shiftwell/unit_read_ahead.h"

namespace shiftwell {

class TReplaceOptions;

// Performs replace runs: converts the chosen units of the open project or every unit of
// a folder in a private temporary folder, backs up what it changes, and replaces the
// user's files only when every unit has been converted.
class TComponentReplacer {
 public:
  // `options` is not owned. `uses_addition` is appended behind the entry `uses_unit`
  // of a uses clause.
  TComponentReplacer(TReplaceOptions* options, std::string uses_addition, std::string uses_unit);
  virtual ~TComponentReplacer();
  TComponentReplacer(const TComponentReplacer&) = delete;
  TComponentReplacer& operator=(const TComponentReplacer&) = delete;

  TClassTable Table;  // the pairs the add-in ships
  TBackupStore Backups;
  TLogWriter Log;
  TFormRewriter Forms;
  std::vector<std::string> Units;
  int ChangedFiles = 0;
  // After a dry run: the unified diff of every file the run would change, then the
  // report of the properties it would drop.
  std::string Preview;
  std::string UsesUnit;  // upper case
  std::string UsesAddition;
  TReplaceOptions* Options;  // not owned

  // Told of each file as the run comes to it: its position, the count so far, its path.
  std::function<void(std::size_t index, std::size_t count, const std::string& path)> OnProcessFile;

  void AddClassPair(std::string source, std::string target) {
    Table.AddClassPair(std::move(source), std::move(target));
  }
  // The pairs of the current run: the shipped ones, then those of the options' pairs file.
  const TClassTable& RunTable() const { return run_table_ ? *run_table_ : Table; }
  // Decides the text that replaces a class name in source text; the target by default.
  virtual void ReplaceIdentifier(const std::string& old_name, const std::string& new_name, std::string& result);

  // The replace run (with Options->DryRun, only its preview). True when every converted
  // file replaced its original; false when a
  // replacement failed (the undo file, when backups are on, lists what was changed).
  // Errors that end the run before any file is replaced raise, with the user's files
  // as they were; os::EFolderLocked while another run holds the project's folder or the
  // backup folder.
  bool Run();
  // A dry run with `options` in place of the replacer's own: the preview of what a replace
  // with them would change.
  std::string PreviewRun(const TReplaceOptions& options);
  // Copies the backups listed in the undo file back over their files: true when all
  // were restored, false (nothing copied) when a backup is missing or a copy fails.
  // Raises for an undo file that cannot be read or holds a line without "=", and
  // os::EFolderLocked while another run holds the undo file's folder.
  bool Restore(const std::string& undo_file);

  // The folder the run works in: the scanned folder, or the project's folder.
  std::string BaseFolder() const;
  // The log file's path for the current options.
  std::string LogFileName() const;
  // The code page of the options, in which the project's text is read.
  const rtl::AnsiCodePage& CodePage() const;

 private:
  void BuildUnitList();
  void ConvertUnits(const std::string& temp);
  TPreparedUnit PrepareUnit(const std::string& unit);
  std::optional<TSourceRewriter::Result> RewriteSource(const std::string& text, const std::string& file,
                                                       std::vector<std::string>& forms);
  void ProcessFile(std::size_t index, const std::string& out, TPreparedUnit prepared);
  void ProcessSource(std::size_t index, const std::string& out, const TPreparedUnit& prepared);
  std::string TempOutputPath(const std::string& temp, const std::string& rel);
  bool MakesBackups() const;
  bool ReplaceOriginals();
  bool CopyBack();
  std::string BuildPreview() const;
  std::string PreviewPath(const std::string& file) const;
  std::string RelativePath(const std::string& file) const;

  std::optional<TClassTable> run_table_;  // when the run has pairs of its own
  TPropertyRules run_rules_;              // the property rules of the run's pairs file
  std::string original_;                  // the bytes of the file processed last, for its backup
  std::vector<std::string> outputs_;      // per unit: its converted file in the temporary folder, if kept
  std::vector<std::string> used_temp_names_;
};

}  // namespace shiftwell
