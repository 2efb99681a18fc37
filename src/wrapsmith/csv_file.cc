/*
 * Reads CSV files spooled from dictionary views into a header and records that carry their
 * starting line. CsvScanner cuts the text into records, handling quoted fields that hold commas,
 * doubled quotes and line breaks. Parse takes the first non-blank record as the header, drops
 * repeats of it and checks that every record has the header's field count. Readers then turn
 * column names into indexes once with Find or Require and read fields with Text or Number, where
 * index -1 reads as NULL. Every malformed input raises EImportError through Fail, naming the file
 * and line.
 */
#include "wrapsmith/csv_file.h"

#include <charconv>
#include <set>

#include "platform/rtl/ascii.h"
#include "platform/rtl/file_io.h"
#include "wrapsmith/import_error.h"

namespace wrapsmith {
namespace {

// Splits the text into records, keeping the line each starts on.
class CsvScanner {
 public:
  CsvScanner(std::string_view text, const CsvFile& file) : text_(text), file_(file) {}

  bool AtEnd() const { return pos_ >= text_.size(); }

  // Reads one record; a blank line gives a record with one empty field.
  CsvRecord Next() {
    // A quoted field may span lines, so the record keeps the line it starts on while line_ moves
    // on.
    CsvRecord record;
    record.line = line_;
    for (;;) {
      record.fields.push_back(Field(record.line));
      // Text without a final line break ends its last record here.
      if (AtEnd()) break;
      const char c = text_[pos_];
      if (c == ',') {
        ++pos_;
        continue;
      }
      // Field stops only at a comma, a line end or the end of the text, so anything left here is a
      // line end.
      EndLine();
      break;
    }
    return record;
  }

 private:
  bool AtLineEnd() const {
    // A lone '\r' is not a line end and is read as part of a field.
    return text_[pos_] == '\n' || (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n');
  }

  void EndLine() {
    if (text_[pos_] == '\r') ++pos_;
    ++pos_;
    ++line_;
  }

  std::string Field(int record_line) {
    if (!AtEnd() && text_[pos_] == '"') return Quoted(record_line);
    std::string field;
    while (!AtEnd() && text_[pos_] != ',' && !AtLineEnd()) {
      // A quote in an unquoted field raises; only fields that start with one may hold quotes.
      if (text_[pos_] == '"') file_.Fail(line_, "a double quote inside a field that does not begin with one");
      field += text_[pos_++];
    }
    // Unquoted fields are trimmed; quoted fields keep their spaces.
    return rtl::Trim(field);
  }

  std::string Quoted(int record_line) {
    std::string field;
    ++pos_;
    for (;;) {
      // The error names the line where the record starts, since the open quote may have run to the
      // end of the file.
      if (AtEnd()) file_.Fail(record_line, "a quoted field is not closed");
      const char c = text_[pos_++];
      if (c == '"') {
        if (!AtEnd() && text_[pos_] == '"') {
          field += '"';
          ++pos_;
          continue;
        }
        // After a closing quote only a comma, a line end or the end of the text may follow, so
        // "a"b raises.
        if (!AtEnd() && text_[pos_] != ',' && !AtLineEnd())
          file_.Fail(line_, "text after the closing quote of a field");
        return field;
      }
      // Line breaks inside quotes are kept in the field and still counted, so later records report
      // their true line.
      if (c == '\n') ++line_;
      field += c;
    }
  }

  std::string_view text_;
  const CsvFile& file_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

bool IsBlank(const CsvRecord& record) { return record.fields.size() == 1 && record.fields[0].empty(); }

// The row count that SQL*Plus and SQLcl write after a query's rows with SET FEEDBACK ON.
bool IsFeedback(std::string_view line) {
  const std::string text = rtl::Trim(line);
  // Counts above one must be all digits followed by " rows selected.": "12 rows selected."
  // matches, " rows selected." alone does not.
  if (text == "no rows selected" || text == "1 row selected.") return true;
  const std::size_t digits = text.find_first_not_of("0123456789");
  return digits > 0 && digits != std::string::npos && text.substr(digits) == " rows selected.";
}

// The text up to the feedback line that ends it, if there is one; blank lines after it
// are passed over.
std::string_view WithoutFeedback(std::string_view text) {
  std::size_t end = text.size();
  // Walks lines backwards from the end, skipping blank ones: "A\n3 rows selected.\n" gives "A\n".
  while (end > 0) {
    const std::size_t newline = text.rfind('\n', end - 1);
    const std::size_t start = newline == std::string_view::npos ? 0 : newline + 1;
    const std::string_view line = text.substr(start, end - start);
    if (IsFeedback(line)) return text.substr(0, start);
    if (!rtl::Trim(line).empty()) break;
    end = start == 0 ? 0 : start - 1;
  }
  return text;
}

}  // namespace

CsvFile CsvFile::Read(const os::TPathArg& path) {
  std::string text;
  try {
    text = rtl::ReadFileBytes(path);
  } catch (const rtl::EFileError& e) {
    throw EImportError(e.what());
  }
  return Parse(text, path.Text());
}

CsvFile CsvFile::Parse(std::string_view text, const std::string& name) {
  CsvFile file;
  file.name_ = name;
  // The byte-order mark is removed before the feedback line is looked for and before the header is
  // read.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark some tools write
  CsvScanner scanner(WithoutFeedback(text), file);
  while (!scanner.AtEnd()) {
    CsvRecord record = scanner.Next();
    if (IsBlank(record)) continue;
    if (file.header_.empty()) {
      std::set<std::string> seen;
      for (std::string& column : record.fields) {
        // Header names are stored upper-cased and trimmed, and an empty or repeated name raises.
        column = rtl::UpperCase(rtl::Trim(column));
        if (column.empty()) file.Fail(record.line, "a column without a name in the header");
        if (!seen.insert(column).second) file.Fail(record.line, "column " + column + " appears twice in the header");
      }
      file.header_ = std::move(record.fields);
      file.header_line_ = record.line;
      continue;
    }
    // Repeated headers are recognised by comparison with the header as stored.
    if (record.fields == file.header_) continue;
    if (record.fields.size() != file.header_.size()) {
      file.Fail(record.line, std::to_string(record.fields.size()) + " fields where the header has " +
                                 std::to_string(file.header_.size()));
    }
    file.records_.push_back(std::move(record));
  }
  return file;
}

int CsvFile::Find(std::string_view column) const {
  for (std::size_t i = 0; i < header_.size(); ++i) {
    if (rtl::SameText(header_[i], column)) return static_cast<int>(i);
  }
  return -1;
}

int CsvFile::Require(std::string_view column) const {
  const int index = Find(column);
  if (index < 0 && HasHeader()) Fail(header_line_, "no column " + rtl::UpperCase(column) + " in the header");
  return index;
}

std::string CsvFile::Text(const CsvRecord& record, int column) const {
  return column < 0 ? std::string() : record.fields[static_cast<std::size_t>(column)];
}

std::optional<std::int64_t> CsvFile::Number(const CsvRecord& record, int column) const {
  const std::string text = Text(record, column);
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  // from_chars must consume the whole field, so "1.5" and a value beyond the 64-bit range both
  // raise.
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) {
    Fail(record.line, header_[static_cast<std::size_t>(column)] + " is not a whole number: '" + text + "'");
  }
  return value;
}

std::int64_t CsvFile::RequiredNumber(const CsvRecord& record, int column) const {
  const auto value = Number(record, column);
  if (!value) Fail(record.line, header_[static_cast<std::size_t>(column)] + " is empty");
  return *value;
}

void CsvFile::Fail(int line, const std::string& cause) const {
  throw EImportError(name_ + ":" + std::to_string(line) + ": " + cause);
}

OwnerColumn::OwnerColumn(const CsvFile& file, const std::string& default_owner)
    : file_(file), column_(file.Find("OWNER")), default_owner_(default_owner) {
  // With neither an OWNER column nor a default owner, Require raises naming the header, unless the
  // file has no header at all.
  if (column_ < 0 && default_owner_.empty()) file.Require("OWNER");
}

std::string OwnerColumn::Of(const CsvRecord& record) const {
  return column_ < 0 ? default_owner_ : file_.Text(record, column_);
}

}  // namespace wrapsmith
