/*
 * Builds a catalog of collection, record and object types from CSV exports in one folder, keyed by
 * owner, package and name. Read loads the collections first, PL/SQL and then schema, so the record
 * pass can skip any type already present. Records are then registered from the types files and
 * filled from the attribute files. Finally each type's attributes are sorted by number. A missing
 * file among the six raises EImportError.
 */
#include "wrapsmith/type_catalog.h"

#include <algorithm>

#include "platform/os/file_system.h"
#include "platform/os/path_rules.h"
#include "wrapsmith/csv_file.h"
#include "wrapsmith/import_error.h"

namespace wrapsmith {
namespace {

// Checks that the path is a regular file before reading it, so the error can name the path and why
// the file is needed.
CsvFile ReadRequired(const std::filesystem::path& folder, const std::string& name) {
  const std::filesystem::path path = folder / os::PathFromUtf8(name);
  if (os::KindOf(path) != os::FileKind::kFile) {
    throw EImportError(os::Utf8FromPath(path) +
                       ": missing; composite arguments without member rows (servers from 18c on) are rebuilt from it");
  }
  return CsvFile::Read(path);
}

// Reads the columns of an attribute or element type; `prefix` is ATTR or ELEM.
class TypeColumns {
 public:
  // The type-modifier column is optional (Find); every other column is required. Schema types have
  // no package column, so package_ is -1 for them.
  TypeColumns(const CsvFile& file, const std::string& prefix, bool plsql)
      : file_(file),
        mod_(file.Find(prefix + "_TYPE_MOD")),
        owner_(file.Require(prefix + "_TYPE_OWNER")),
        package_(plsql ? file.Require(prefix + "_TYPE_PACKAGE") : -1),
        name_(file.Require(prefix + "_TYPE_NAME")),
        length_(file.Require("LENGTH")),
        precision_(file.Require("PRECISION")),
        scale_(file.Require("SCALE")) {}

  // The file name and source line are carried along with each reference read from a row.
  TypeReference Read(const CsvRecord& record) const {
    TypeReference ref;
    ref.type_mod = file_.Text(record, mod_);
    ref.type_owner = file_.Text(record, owner_);
    ref.type_package = file_.Text(record, package_);
    ref.type_name = file_.Text(record, name_);
    ref.length = file_.Number(record, length_);
    ref.precision = file_.Number(record, precision_);
    ref.scale = file_.Number(record, scale_);
    ref.file = file_.name();
    ref.line = record.line;
    return ref;
  }

 private:
  const CsvFile& file_;
  int mod_, owner_, package_, name_, length_, precision_, scale_;
};

// Add returns the existing entry for a repeated key, so a later row with the same owner, package
// and name overwrites the earlier row's fields.
void ReadCollections(TypeCatalog& catalog, const CsvFile& file, const std::string& default_owner, bool plsql) {
  const OwnerColumn owner(file, default_owner);
  const int package = plsql ? file.Require("PACKAGE_NAME") : -1;
  const int name = file.Require("TYPE_NAME");
  const int coll_type = file.Require("COLL_TYPE");
  const int index_by = plsql ? file.Require("INDEX_BY") : -1;
  const TypeColumns element(file, "ELEM", plsql);
  for (const CsvRecord& record : file.records()) {
    TypeInfo& info = catalog.Add(owner.Of(record), file.Text(record, package), file.Text(record, name));
    info.kind = TypeInfo::Kind::kCollection;
    info.plsql = plsql;
    info.coll_type = file.Text(record, coll_type);
    info.index_by = file.Text(record, index_by);
    info.element = element.Read(record);
  }
}

// Records (PL/SQL) and object types (schema): the types file names them, the attributes
// file describes them.
void ReadRecords(TypeCatalog& catalog, const CsvFile& types, const CsvFile& attrs, const std::string& default_owner,
                 bool plsql) {
  const OwnerColumn type_owner(types, default_owner);
  const int type_package = plsql ? types.Require("PACKAGE_NAME") : -1;
  const int type_name = types.Require("TYPE_NAME");
  for (const CsvRecord& record : types.records()) {
    const std::string owner = type_owner.Of(record), package = types.Text(record, type_package);
    const std::string name = types.Text(record, type_name);
    // Also skips a repeated row for a record that is already registered, so each key is added
    // once.
    if (catalog.Find(owner, package, name)) continue;  // a collection, described by its own view
    catalog.Add(owner, package, name).plsql = plsql;
  }
  const OwnerColumn attr_owner(attrs, default_owner);
  const int attr_package = plsql ? attrs.Require("PACKAGE_NAME") : -1;
  const int attr_type = attrs.Require("TYPE_NAME");
  const int attr_name = attrs.Require("ATTR_NAME");
  const int attr_no = attrs.Require("ATTR_NO");
  const TypeColumns columns(attrs, "ATTR", plsql);
  for (const CsvRecord& record : attrs.records()) {
    const std::string owner = attr_owner.Of(record), package = attrs.Text(record, attr_package);
    const std::string name = attrs.Text(record, attr_type);
    const TypeInfo* known = catalog.Find(owner, package, name);
    // An attribute whose type is absent, or is registered as a collection, is reported with its
    // row's line.
    if (!known || known->kind != TypeInfo::Kind::kRecord) {
      attrs.Fail(record.line, "attribute of " + (package.empty() ? owner : owner + "." + package) + "." + name +
                                  ", which " + os::NamePart(types.name()) +
                                  " does not list as a record or object type");
    }
    TypeReference ref = columns.Read(record);
    ref.name = attrs.Text(record, attr_name);
    ref.number = attrs.RequiredNumber(record, attr_no);
    // The check above guarantees that this Add finds the existing entry. Attributes are appended
    // in file order and sorted later.
    catalog.Add(owner, package, name).attributes.push_back(std::move(ref));
  }
}

}  // namespace

TypeCatalog TypeCatalog::Read(const os::TPathArg& folder, const std::string& default_owner) {
  TypeCatalog catalog;
  // Collections must be loaded before records, because ReadRecords skips any type Find already
  // returns.
  ReadCollections(catalog, ReadRequired(folder, "all_plsql_coll_types.csv"), default_owner, true);
  ReadCollections(catalog, ReadRequired(folder, "all_coll_types.csv"), default_owner, false);
  ReadRecords(catalog, ReadRequired(folder, "all_plsql_types.csv"), ReadRequired(folder, "all_plsql_type_attrs.csv"),
              default_owner, true);
  ReadRecords(catalog, ReadRequired(folder, "all_types.csv"), ReadRequired(folder, "all_type_attrs.csv"), default_owner,
              false);
  // stable_sort keeps the file order among equal ATTR_NO values. For example, rows numbered 3, 1,
  // 2 end up as 1, 2, 3.
  for (auto& [key, info] : catalog.types_) {
    std::stable_sort(info.attributes.begin(), info.attributes.end(),
                     [](const TypeReference& a, const TypeReference& b) { return a.number < b.number; });
  }
  return catalog;
}

const TypeInfo* TypeCatalog::Find(const std::string& owner, const std::string& package, const std::string& name) const {
  // Keys are matched exactly, with no case folding.
  const auto it = types_.find({owner, package, name});
  return it == types_.end() ? nullptr : &it->second;
}

TypeInfo& TypeCatalog::Add(const std::string& owner, const std::string& package, const std::string& name) {
  // operator[] inserts a default TypeInfo when the key is absent, so Add also serves as a lookup
  // of an existing entry.
  return types_[{owner, package, name}];
}

}  // namespace wrapsmith
