#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/utf8_path.h"

namespace wrapsmith {

// One record of a CSV file: its fields and the line it starts on (1 is the first line).
struct CsvRecord {
  int line = 0;
  std::vector<std::string> fields;
};

// A CSV file as SQL*Plus and SQLcl spool it with SET MARKUP CSV ON: a header row of
// column names, fields separated by commas, strings in double quotes (a quote inside
// doubled), numbers bare, NULL as an empty field. Oracle has no empty strings, so an
// empty field reads as NULL whether quoted or not. Blank lines, repeated header rows
// (written at page breaks) and the row count that ends a spool with SET FEEDBACK ON
// ("no rows selected", "1 row selected.", "12 rows selected.") are passed over. A query
// without rows spools nothing, not even the header: a file of nothing else is a view
// without rows, which has no header and answers every column as absent.
class CsvFile {
 public:
  // Reads and parses `path`; raises EImportError naming the file, the line and the
  // cause when it cannot be read or a line is malformed.
  static CsvFile Read(const os::TPathArg& path);
  // Parses `text`; `name` is the file name that error messages give.
  static CsvFile Parse(std::string_view text, const std::string& name);

  const std::string& name() const { return name_; }
  const std::vector<CsvRecord>& records() const { return records_; }
  // False for a view without rows, whose columns cannot be known.
  bool HasHeader() const { return !header_.empty(); }
  bool HasColumn(std::string_view column) const { return Find(column) >= 0; }
  // The index of a column (names compared without regard to case), or -1.
  int Find(std::string_view column) const;
  // The index of a column; raises naming the header line when the file lacks it. A
  // file without a header has no rows to read it from: -1 (NULL) without raising.
  int Require(std::string_view column) const;

  // The field of `column` (an index from Find; -1 reads as NULL); "" for NULL.
  std::string Text(const CsvRecord& record, int column) const;
  // The field as a whole number; nullopt for NULL; raises when it is not one.
  std::optional<std::int64_t> Number(const CsvRecord& record, int column) const;
  // The same for a column that must not be NULL.
  std::int64_t RequiredNumber(const CsvRecord& record, int column) const;

  // Raises EImportError "NAME:LINE: cause".
  [[noreturn]] void Fail(int line, const std::string& cause) const;

 private:
  std::string name_;
  int header_line_ = 0;
  std::vector<std::string> header_;
  std::vector<CsvRecord> records_;
};

// The OWNER column of a file, or the schema named for files spooled from the USER_ views,
// which have none. Raises naming the header when the file has no OWNER column and no
// schema is named.
class OwnerColumn {
 public:
  OwnerColumn(const CsvFile& file, const std::string& default_owner);
  std::string Of(const CsvRecord& record) const;

 private:
  const CsvFile& file_;
  int column_;
  std::string default_owner_;
};

}  // namespace wrapsmith
