/*
 * Reads packages and subprograms from the Oracle data dictionary through a Tarnkit session and
 * decides, for each subprogram, whether the generator can wrap it. The SQL builders switch between
 * the all_ and user_ views; the query methods bind the package name and read the rows in order.
 * Subprograms first lists the distinct subprogram and overload pairs. It then runs one argument
 * query per subprogram through Supported, which hands the rows to IsSupported.
 */
#include "wrapsmith/package_catalog.h"

#include <limits>

#include "platform/rtl/ascii.h"
#include "platform/tarnkit/tarn_query.h"
#include "platform/tarnkit/tarn_session.h"

namespace wrapsmith {

// The status comparison ignores case.
bool CatalogPackage::Valid() const { return rtl::UpperCase(status) == "VALID"; }

std::string CatalogPackage::QualifiedName(bool all_packages) const { return all_packages ? schema + "." + name : name; }

std::string CatalogSubprogram::NodeText() const {
  return overload > 0 ? proc_name + ":" + std::to_string(overload) : proc_name;
}

std::string PackageListSql(bool all_packages) {
  return all_packages ? "SELECT owner, object_name, status FROM all_objects WHERE object_type = 'PACKAGE' "
                        "ORDER BY owner, object_name"
                      : "SELECT object_name, status FROM user_objects WHERE object_type = 'PACKAGE' "
                        "ORDER BY object_name";
}

std::string SubprogramListSql(bool all_packages) {
  // DISTINCT folds the view's one row per argument into one row per subprogram and overload. Rows
  // whose object name equals the package name are left out.
  return all_packages ? "SELECT DISTINCT object_name proc_name, overload FROM all_arguments WHERE "
                        "owner || '.' || package_name = :packagename AND package_name <> object_name"
                      : "SELECT DISTINCT object_name proc_name, overload FROM user_arguments WHERE "
                        "package_name = :packagename AND package_name <> object_name";
}

std::string ArgumentTypesSql(bool all_packages, int overload) {
  std::string sql = std::string("SELECT data_level, data_type, in_out FROM ") +
                    (all_packages ? "all_arguments WHERE owner || '.' || package_name = :packagename "
                                  : "user_arguments WHERE package_name = :packagename ");
  // A subprogram without a positive overload number matches only rows whose overload is null.
  sql += overload > 0 ? "AND overload = :overload " : "AND overload IS NULL ";
  return sql + "AND object_name = :objectname ORDER BY sequence";
}

// Walks the rows in sequence order and tracks the level of the last row it kept. A row deeper than
// that level under something that is not a table or record starts a skipped block: skip_above
// takes the previous level, and later rows deeper than it are skipped too, until a row at or above
// it ends the block. The row right after a table is its element and must be an allowed element
// type. For example, with levels 0 TABLE, 1 OBJECT, 2 attribute, OBJECT is checked and the
// attribute is skipped. No rows give true.
bool IsSupported(const std::vector<ArgumentTypeRow>& rows, const TTypeMaps& type_maps) {
  constexpr int kNoSkip = std::numeric_limits<int>::max();
  bool check_element = false;
  bool in_compound = false;
  int prev_level = 0;
  int skip_above = kNoSkip;
  for (const ArgumentTypeRow& row : rows) {
    // Rows nested under something that is neither a table nor a record (an object's
    // attributes, say) are skipped as a block.
    if (row.level > skip_above || (row.level > prev_level && !in_compound)) {
      if (row.level <= skip_above) skip_above = prev_level;
      continue;
    }
    skip_above = kNoSkip;
    const bool is_table = row.data_type == "PL/SQL TABLE";
    const bool is_record = row.data_type == "PL/SQL RECORD";
    if (check_element && !type_maps.FindPlSqlType(row.data_type).TableElementAllowed) return false;
    check_element = is_table;
    prev_level = row.level;
    in_compound = is_table || is_record;
  }
  return true;
}

std::vector<CatalogPackage> TPackageCatalog::Packages(bool all_packages) const {
  tarnkit::TTarnQuery query(&session_);
  query.SetSQL(PackageListSql(all_packages));
  query.Open();
  // The user_objects query has no owner column, so the session's schema name is used for every
  // package.
  const tarnkit::TTarnField* owner = query.FindField("owner");
  std::vector<CatalogPackage> packages;
  const std::string user = session_.SchemaName();
  for (; !query.Eof(); query.Next()) {
    packages.push_back({owner ? owner->AsString() : user, query.FieldByName("object_name").AsString(),
                        query.FieldByName("status").AsString()});
  }
  return packages;
}

std::vector<CatalogSubprogram> TPackageCatalog::Subprograms(const std::string& package, bool all_packages) const {
  tarnkit::TTarnQuery query(&session_);
  query.SetSQL(SubprogramListSql(all_packages));
  query.ParamByName("packagename").SetAsString(package);
  std::vector<CatalogSubprogram> subs;
  for (query.Open(); !query.Eof(); query.Next()) {
    const tarnkit::TTarnField& overload = query.FieldByName("overload");
    // A null overload becomes -1.
    subs.push_back({query.FieldByName("proc_name").AsString(),
                    overload.IsNull() ? -1 : static_cast<int>(overload.AsInteger()), true});
  }
  // Each subprogram costs one further query, run after the whole list has been read.
  for (CatalogSubprogram& sub : subs) sub.supported = Supported(package, sub, all_packages);
  return subs;
}

bool TPackageCatalog::Supported(const std::string& package, const CatalogSubprogram& sub, bool all_packages) const {
  tarnkit::TTarnQuery query(&session_);
  query.SetSQL(ArgumentTypesSql(all_packages, sub.overload));
  query.ParamByName("packagename").SetAsString(package);
  query.ParamByName("objectname").SetAsString(sub.proc_name);
  // The parameter is bound only when the SQL has :overload, which ArgumentTypesSql adds only for
  // positive numbers.
  if (sub.overload > 0) query.ParamByName("overload").SetAsString(std::to_string(sub.overload));  // the column is text
  std::vector<ArgumentTypeRow> rows;
  for (query.Open(); !query.Eof(); query.Next()) {
    rows.push_back(
        {static_cast<int>(query.FieldByName("data_level").AsInteger()), query.FieldByName("data_type").AsString()});
  }
  return IsSupported(rows, type_maps_);
}

}  // namespace wrapsmith
