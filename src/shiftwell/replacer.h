#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/ansi_code_page.h"
#include "platform/rtl/string_list.h"
#include "shiftwell/form_parser.h"
#include "shiftwell/log_writer.h"

namespace shiftwell {

class TReplaceOptions;

// A failure that ends a replace run before any of the user's files was changed.
class EReplaceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A unit that the project lists and whose file is missing.
class EMissingUnit : public EReplaceError {
 public:
  using EReplaceError::EReplaceError;
};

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

  rtl::BasicStringList<std::size_t> Sources{true};  // source class -> index into Targets
  rtl::StringList Targets;
  std::vector<std::string> Units;
  TLogWriter Log;
  int ChangedFiles = 0;
  rtl::StringList Backups;  // "file=backup" lines: the undo list
  rtl::StringList Aliases;  // "database name=Form1.Database1" lines
  std::unique_ptr<TFormParser> FormParser;
  // Log a form that cannot be read ("Skipped unreadable form: ...") and leave it as it
  // is, instead of ending the run.
  bool SkipUnreadableForms = false;
  // Log a unit of the project whose file is missing ("Skipped missing unit: ...") and go
  // on, instead of ending the run.
  bool SkipMissingUnits = false;
  std::string UsesUnit;  // upper case
  std::string UsesAddition;
  TReplaceOptions* Options;  // not owned

  // Told of each file as the run comes to it: its position, the count so far, its path.
  std::function<void(std::size_t index, std::size_t count, const std::string& path)> OnProcessFile;

  void AddClassPair(std::string source, std::string target);
  // The target of a source class (letter case ignored), or nullptr.
  const std::string* FindTarget(std::string_view name) const;
  // False only when the text holds none of the words a rewrite acts on (a source class,
  // the uses-clause unit, a resource directive), so that it can be passed over unread.
  bool MayChange(std::string_view text) const;
  // Decides the text that replaces a class name in source text; the target by default.
  virtual void ReplaceIdentifier(const std::string& old_name, const std::string& new_name, std::string& result);

  // The replace run. True when every converted file replaced its original; false when a
  // replacement failed (the undo file, when backups are on, lists what was changed).
  // Errors that end the run before any file is replaced raise, with the user's files
  // as they were.
  bool Run();
  // Copies the backups listed in the undo file back over their files: true when all
  // were restored, false (nothing copied) when a backup is missing or a copy fails.
  // Raises for an undo file that cannot be read or holds a line without "=".
  bool Restore(const std::string& undo_file);

  // The log file's path for the current options.
  std::string LogFileName() const;
  // The code page of the options, in which the project's text is read.
  const rtl::AnsiCodePage& CodePage() const;

  // The alias scan of one form file: its database components by database name.
  void ScanDatabaseAliases(const std::string& file_name);
  // The component that a database name refers to, from the alias scan; empty if none.
  void LookupDatabaseRef(const std::string& prop_name, const std::string& value, std::string& ref) const;

 private:
  struct Output;
  void BuildUnitList();
  void ScanFolder(const std::string& folder, bool recurse, std::vector<std::pair<unsigned long, unsigned long>>& seen);
  void ProcessFile(std::size_t index, const std::string& out);
  bool RewriteForm(const std::string& file, const std::string& bytes, const std::string& out);
  void BackUp(const std::string& file, const std::string& rel, const std::string& original);
  std::string TempOutputPath(const std::string& temp, const std::string& rel);
  // "N change(s)", or "No changes".
  void LogChanges(int changes);
  void SaveUndoFile();
  bool CopyBack();
  std::string RelativePath(const std::string& file) const;

  // A quick no for most identifiers: the lengths and first characters of the sources;
  // then a look at the few sources of the identifier's length.
  std::size_t min_source_ = 0, max_source_ = 0;
  bool source_first_char_[256] = {};
  std::vector<std::vector<std::size_t>> sources_by_length_;  // indexes into Sources
  // The words MayChange looks for, upper-cased, and for each pair of characters (in
  // either case) a bit for each word that begins with it.
  mutable std::vector<std::string> needles_;
  mutable std::vector<std::size_t> needle_offsets_;  // where in each word its rarest pair of characters lies
  mutable std::vector<std::uint32_t> needle_masks_;
  mutable std::vector<std::uint64_t> needle_pairs_;  // the pairs with a mask, as bits: small enough to stay in cache
  mutable bool single_chars_[256] = {};              // the characters of one-letter words, in either case
  void BuildFilter() const;
  std::string original_;              // the bytes of the file processed last, for its backup
  std::vector<std::string> outputs_;  // per unit: its converted file in the temporary folder, if kept
  std::vector<std::string> used_temp_names_;
  std::vector<std::string> used_backups_;
};

}  // namespace shiftwell
