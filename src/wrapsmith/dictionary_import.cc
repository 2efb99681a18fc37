/*
 * Loads the CSV files exported from all_objects, all_arguments and all_procedures in one folder
 * into DictionaryRows. Argument rows are grouped per subprogram and ordered by sequence.
 * Subprograms listed in all_procedures without argument rows get the single row a classic server
 * lists. When the export holds only data level 0 rows and some of them are composite, the type
 * view files are read into a TypeCatalog and each subprogram's rows are rebuilt with
 * ExpandSubprogram. The groups are then flattened in key order into the result.
 */
#include "wrapsmith/dictionary_import.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "platform/os/file_system.h"
#include "platform/rtl/ascii.h"
#include "wrapsmith/argument_expansion.h"
#include "wrapsmith/csv_file.h"
#include "wrapsmith/import_error.h"
#include "wrapsmith/type_catalog.h"

namespace wrapsmith {
namespace {

using SubprogramKey = std::tuple<std::string, std::string, std::string, std::string>;

SubprogramKey KeyOf(const ArgumentRow& row) { return {row.owner, row.package_name, row.object_name, row.overload}; }

std::string SubprogramText(const SubprogramKey& key) {
  const auto& [owner, package, name, overload] = key;
  std::string text = owner + "." + (package.empty() ? "" : package + ".") + name;
  return overload.empty() ? text : text + " overload " + overload;
}

CsvFile ReadFile(const std::filesystem::path& folder, const std::string& name) {
  const std::filesystem::path path = folder / os::PathFromUtf8(name);
  // A missing file is reported before any parsing, naming the full path.
  if (os::KindOf(path) != os::FileKind::kFile) throw EImportError(os::Utf8FromPath(path) + ": missing");
  return CsvFile::Read(path);
}

std::vector<ObjectRow> ReadObjects(const CsvFile& file, const std::string& user) {
  const OwnerColumn owner(file, user);
  // Each required column must be in the header, or Require raises before any row is read.
  const int name = file.Require("OBJECT_NAME"), type = file.Require("OBJECT_TYPE"), status = file.Require("STATUS");
  std::vector<ObjectRow> rows;
  for (const CsvRecord& record : file.records()) {
    rows.push_back({owner.Of(record), file.Text(record, name), file.Text(record, type), file.Text(record, status)});
  }
  return rows;
}

// The optional columns the file has; all of them for a file without rows, which is what
// the export script spools.
ArgumentColumns OptionalColumns(const CsvFile& file) {
  // A default ArgumentColumns is returned for a file without a header, as such a file has no
  // columns to test.
  if (!file.HasHeader()) return {};
  return {file.HasColumn("CHAR_LENGTH"), file.HasColumn("TYPE_OWNER"), file.HasColumn("TYPE_NAME"),
          file.HasColumn("TYPE_SUBNAME"), file.HasColumn("PLS_TYPE")};
}

std::vector<ArgumentRow> ReadArguments(const CsvFile& file, const std::string& user) {
  const OwnerColumn owner(file, user);
  const int package = file.Require("PACKAGE_NAME"), object = file.Require("OBJECT_NAME");
  const int overload = file.Require("OVERLOAD"), sequence = file.Require("SEQUENCE");
  const int level = file.Require("DATA_LEVEL"), position = file.Require("POSITION");
  const int name = file.Require("ARGUMENT_NAME"), type = file.Require("DATA_TYPE"), in_out = file.Require("IN_OUT");
  const int length = file.Require("DATA_LENGTH"), precision = file.Require("DATA_PRECISION");
  const int scale = file.Require("DATA_SCALE");
  // These columns are optional; an absent one has index -1 and every field of it reads as empty or
  // NULL.
  const int char_length = file.Find("CHAR_LENGTH"), type_owner = file.Find("TYPE_OWNER");
  const int type_name = file.Find("TYPE_NAME"), type_subname = file.Find("TYPE_SUBNAME");
  const int pls_type = file.Find("PLS_TYPE");
  std::vector<ArgumentRow> rows;
  for (const CsvRecord& record : file.records()) {
    ArgumentRow row;
    row.owner = owner.Of(record);
    row.package_name = file.Text(record, package);
    row.object_name = file.Text(record, object);
    row.overload = file.Text(record, overload);
    // Sequence, level and position must be whole numbers on every row; the other numeric columns
    // may be NULL.
    row.sequence = file.RequiredNumber(record, sequence);
    row.data_level = file.RequiredNumber(record, level);
    row.position = file.RequiredNumber(record, position);
    row.argument_name = file.Text(record, name);
    row.data_type = file.Text(record, type);
    row.in_out = file.Text(record, in_out);
    row.data_length = file.Number(record, length);
    row.data_precision = file.Number(record, precision);
    row.data_scale = file.Number(record, scale);
    row.char_length = file.Number(record, char_length);
    row.type_owner = file.Text(record, type_owner);
    row.type_name = file.Text(record, type_name);
    row.type_subname = file.Text(record, type_subname);
    row.pls_type = file.Text(record, pls_type);
    row.line = record.line;
    // Rows are checked only after every field has been read, so a bad number is reported before an
    // empty name on the same row.
    if (row.object_name.empty()) file.Fail(record.line, "OBJECT_NAME is empty");
    if (row.data_level < 0) file.Fail(record.line, "DATA_LEVEL is negative");
    rows.push_back(std::move(row));
  }
  return rows;
}

// The rows of each subprogram in sequence order, subprograms in name order. Raises when
// one subprogram has two rows of one sequence number, which would leave their order to
// chance.
std::map<SubprogramKey, std::vector<ArgumentRow>> BySubprogram(std::vector<ArgumentRow> rows, const CsvFile& file) {
  std::map<SubprogramKey, std::vector<ArgumentRow>> groups;
  // Groups are keyed by owner, package, object name and overload, all compared as text, which
  // fixes the order subprograms come out in.
  for (ArgumentRow& row : rows) groups[KeyOf(row)].push_back(std::move(row));
  for (auto& [key, group] : groups) {
    // A stable sort keeps file order among equal sequence numbers, so the duplicate check below
    // names the later row: sequences 3, 1, 2 become 1, 2, 3.
    std::stable_sort(group.begin(), group.end(),
                     [](const ArgumentRow& a, const ArgumentRow& b) { return a.sequence < b.sequence; });
    for (std::size_t i = 1; i < group.size(); ++i) {
      if (group[i].sequence == group[i - 1].sequence) {
        file.Fail(group[i].line, "SEQUENCE " + std::to_string(group[i].sequence) + " of " + SubprogramText(key) +
                                     " appears again (first on line " + std::to_string(group[i - 1].line) + ")");
      }
    }
  }
  return groups;
}

// Classic servers expand composite arguments into rows of higher data_level; servers
// from 18c on list only data_level 0. A file without any deeper row but with a composite
// argument comes from the latter (a classic file without composites needs nothing).
bool NeedsExpansion(const std::vector<ArgumentRow>& rows) {
  // A single row deeper than level 0 anywhere in the file marks it as classic, and then nothing is
  // expanded.
  const bool any_deeper = std::any_of(rows.begin(), rows.end(), [](const ArgumentRow& r) { return r.data_level > 0; });
  if (any_deeper) return false;
  return std::any_of(rows.begin(), rows.end(), [](const ArgumentRow& r) { return IsExpandedComposite(r.data_type); });
}

// The row a classic server lists for a subprogram without arguments.
ArgumentRow Placeholder(const SubprogramKey& key) {
  ArgumentRow row;
  std::tie(row.owner, row.package_name, row.object_name, row.overload) = key;
  // Sequence 0, position 1 and an empty data type keep the placeholder out of expansion.
  row.sequence = 0;
  row.data_level = 0;
  row.position = 1;
  row.in_out = "IN";
  return row;
}

// Subprograms that all_procedures lists: packaged ones by their procedure name,
// stand-alone procedures and functions by their object name.
std::vector<SubprogramKey> ListedSubprograms(const CsvFile& file, const std::string& user) {
  const OwnerColumn owner(file, user);
  const int object = file.Require("OBJECT_NAME"), procedure = file.Require("PROCEDURE_NAME");
  const int overload = file.Require("OVERLOAD"), type = file.Require("OBJECT_TYPE");
  std::vector<SubprogramKey> keys;
  for (const CsvRecord& record : file.records()) {
    const std::string object_type = rtl::UpperCase(file.Text(record, type));
    const std::string proc = file.Text(record, procedure);
    // Packaged subprograms are rows with a procedure name; a package's own row, without one, is
    // skipped.
    if (object_type == "PACKAGE" && !proc.empty()) {
      keys.emplace_back(owner.Of(record), file.Text(record, object), proc, file.Text(record, overload));
    } else if ((object_type == "PROCEDURE" || object_type == "FUNCTION") && proc.empty()) {
      // Stand-alone subprograms have an empty package part, matching the package_name of their
      // argument rows.
      keys.emplace_back(owner.Of(record), "", file.Text(record, object), file.Text(record, overload));
    }
  }
  return keys;
}

}  // namespace

DictionaryRows ReadExportedDictionary(const os::TPathArg& folder, const ImportOptions& options) {
  if (os::KindOf(folder) != os::FileKind::kFolder) throw EImportError(folder.Text() + ": not a folder");
  DictionaryRows dictionary;
  // All three files are read before any is interpreted, so a missing file fails before row errors
  // in the others.
  const CsvFile objects = ReadFile(folder, "all_objects.csv");
  const CsvFile arguments = ReadFile(folder, "all_arguments.csv");
  const CsvFile procedures = ReadFile(folder, "all_procedures.csv");
  dictionary.objects = ReadObjects(objects, options.user);
  dictionary.columns = OptionalColumns(arguments);
  std::vector<ArgumentRow> rows = ReadArguments(arguments, options.user);
  const bool expand = NeedsExpansion(rows);
  // Expansion needs all three type columns; the first one missing is named, e.g. a file with
  // TYPE_OWNER but without TYPE_NAME raises for TYPE_NAME.
  if (expand && !(dictionary.columns.type_owner && dictionary.columns.type_name && dictionary.columns.type_subname)) {
    arguments.Require(dictionary.columns.type_owner ? (dictionary.columns.type_name ? "TYPE_SUBNAME" : "TYPE_NAME")
                                                    : "TYPE_OWNER");
  }
  const std::vector<SubprogramKey> listed = ListedSubprograms(procedures, options.user);
  auto groups = BySubprogram(std::move(rows), arguments);
  // The type views are read only when expansion is needed, so classic exports need no type files.
  const TypeCatalog catalog = expand ? TypeCatalog::Read(folder, options.user) : TypeCatalog();
  for (const SubprogramKey& key : listed) {
    // Listed subprograms that already have rows keep them; only those without any get a
    // placeholder.
    if (!groups.count(key)) groups[key].push_back(Placeholder(key));
  }
  for (auto& [key, group] : groups) {
    if (expand && group.front().line != 0) group = ExpandSubprogram(group, catalog, arguments.name());
    for (ArgumentRow& row : group) dictionary.arguments.push_back(std::move(row));
  }
  return dictionary;
}

}  // namespace wrapsmith
