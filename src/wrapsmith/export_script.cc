/*
 * Builds the text of a SQL*Plus script that spools dictionary views into CSV files. Header sets
 * the output to quoted CSV. kTypeViewsCheck defines the substitution variable type_views, and
 * Spool then writes a block for each of the nine views. The six type-view blocks carry the prefix
 * "&type_views " on every line, so they run on servers that have those views and become comments
 * on others. Without all_packages, the object, argument and procedure queries are limited to owner
 * = USER, and each type query is preceded by a recursive WITH clause that keeps only the types the
 * user's arguments reach.
 */
#include "wrapsmith/export_script.h"

#include <string_view>

namespace wrapsmith {
namespace {

std::string Header(bool all_packages) {
  // DEFINE ON is needed for the &type_views substitution. MARKUP CSV with QUOTE writes spooled
  // rows as quoted CSV, and HEADING ON puts the column names in a header row. TERMOUT OFF keeps
  // query output off the screen.
  return std::string("-- Exports the Oracle data dictionary for wrapsmith: ") +
         (all_packages ? "every package this user can reach" : "the packages this user owns") +
         ",\n"
         "-- one CSV file per dictionary view, written into the current folder.\n"
         "--\n"
         "-- Run it as the schema's user with SQL*Plus 12.2 or later, or with SQLcl, from an\n"
         "-- empty folder:\n"
         "--   sqlplus -S -L USER@DATABASE @export.sql\n"
         "--   sql -S USER@DATABASE @export.sql\n"
         "-- and read the files into a dictionary for `wrapsmith list` and `wrapsmith generate`:\n"
         "--   wrapsmith import . -o USER.db\n"
         "--\n"
         "-- The type views (12.1 and later) are exported only where the server has them;\n"
         "-- servers from 18c on need them to describe record, collection and object arguments.\n"
         "\n"
         "SET ECHO OFF\n"
         "SET TERMOUT OFF\n"
         "SET FEEDBACK OFF\n"
         "SET VERIFY OFF\n"
         "SET DEFINE ON\n"
         "SET HEADING ON\n"
         "SET PAGESIZE 50000\n"
         "SET LINESIZE 32767\n"
         "SET TRIMSPOOL ON\n"
         "SET MARKUP CSV ON QUOTE ON\n"
         "\n";
}

// Servers before 12.1 lack the type views: there `type_views` becomes "--", which turns
// the lines that spool them into comments.
constexpr std::string_view kTypeViewsCheck =
    "COLUMN type_views NEW_VALUE type_views NOPRINT\n"
    "SELECT CASE WHEN COUNT(*) > 0 THEN ' ' ELSE '--' END type_views FROM all_views\n"
    "  WHERE owner = 'SYS' AND view_name = 'ALL_PLSQL_TYPES';\n"
    "\n";

// The types that the user's arguments use, directly or through the attributes and
// elements of other types, in whatever schema these live: package types with their
// package, schema types without. REF attributes are not followed: the import does not
// describe what they point to, and only through a REF can types refer to each other in
// a cycle.
constexpr std::string_view kUsedTypes =
    "WITH type_refs (owner, package_name, type_name, ref_mod, ref_owner, ref_package, ref_name) AS (\n"
    "  SELECT owner, package_name, type_name, attr_type_mod, attr_type_owner, attr_type_package, attr_type_name\n"
    "    FROM all_plsql_type_attrs\n"
    "  UNION ALL\n"
    "  SELECT owner, package_name, type_name, elem_type_mod, elem_type_owner, elem_type_package, elem_type_name\n"
    "    FROM all_plsql_coll_types\n"
    "  UNION ALL\n"
    "  SELECT owner, NULL, type_name, attr_type_mod, attr_type_owner, NULL, attr_type_name FROM all_type_attrs\n"
    "  UNION ALL\n"
    "  SELECT owner, NULL, type_name, elem_type_mod, elem_type_owner, NULL, elem_type_name FROM all_coll_types\n"
    "), used_types (owner, package_name, type_name) AS (\n"
    "  SELECT type_owner, CASE WHEN type_subname IS NOT NULL THEN type_name END, COALESCE(type_subname, type_name)\n"
    "    FROM all_arguments WHERE owner = USER AND type_owner IS NOT NULL AND type_name IS NOT NULL\n"
    "  UNION ALL\n"
    "  SELECT r.ref_owner, r.ref_package, r.ref_name FROM used_types u JOIN type_refs r\n"
    "    ON r.owner = u.owner AND r.type_name = u.type_name\n"
    "    AND (r.package_name = u.package_name OR r.package_name IS NULL AND u.package_name IS NULL)\n"
    "    WHERE r.ref_owner IS NOT NULL AND (r.ref_mod IS NULL OR r.ref_mod <> 'REF')\n"
    ")\n";

// Applied to the three all_plsql_ views, which identify a type by owner, package and name.
constexpr std::string_view kUsedPlsqlTypes =
    "  WHERE (owner, package_name, type_name) IN (SELECT owner, package_name, type_name FROM used_types)\n";
// The schema views have no package column, so only used types without a package are matched here,
// by owner and name.
constexpr std::string_view kUsedSchemaTypes =
    "  WHERE (owner, type_name) IN (SELECT owner, type_name FROM used_types WHERE package_name IS NULL)\n";

// The query of one type view: all its rows with `all_packages`, else those of the used
// types.
std::string TypeQuery(bool all_packages, const std::string& columns, const std::string& view,
                      const std::string& order) {
  // With all_packages the query is unfiltered: for all_types it becomes "SELECT owner, type_name,
  // typecode FROM all_types ORDER BY owner, type_name".
  const std::string select = "SELECT " + columns + " FROM " + view;
  if (all_packages) return select + " ORDER BY " + order;
  // The view name chooses the filter. all_plsql_types, all_plsql_type_attrs and
  // all_plsql_coll_types get the package-aware filter; all_types, all_type_attrs and
  // all_coll_types get the schema one. The WITH clause has to come before the SELECT that uses it.
  const bool plsql = view.find("plsql") != std::string::npos;
  return std::string(kUsedTypes) + select + "\n" + std::string(plsql ? kUsedPlsqlTypes : kUsedSchemaTypes) +
         "  ORDER BY " + order;
}

// The lines that spool a query into a file, each behind `prefix`.
std::string Spool(const std::string& file, const std::string& query, const std::string& prefix = "") {
  // Every line of lines ends in a newline, so the search below always finds one and the loop
  // covers each line, including SPOOL and SPOOL OFF.
  const std::string lines = "SPOOL " + file + "\n" + query + ";\nSPOOL OFF\n";
  std::string text;
  for (std::size_t start = 0; start < lines.size();) {
    const std::size_t end = lines.find('\n', start) + 1;
    // The prefix goes on every line, even inside a multi-line WITH query. When type_views is "--",
    // the whole block, spool commands included, becomes comments.
    text += prefix + lines.substr(start, end - start);
    start = end;
  }
  return text;
}

}  // namespace

std::string ExportScript(bool all_packages) {
  // Own packages: the user's rows, and the types their arguments use.
  const std::string and_owner = all_packages ? "" : " AND owner = USER";
  // Substitution makes this "  " (runs) or "--" (commented out), depending on kTypeViewsCheck.
  const std::string t = "&type_views ";
  std::string script = Header(all_packages);
  script += kTypeViewsCheck;
  script += Spool("all_objects.csv",
                  "SELECT owner, object_name, object_type, status FROM all_objects WHERE object_type IN "
                  "('PACKAGE', 'PACKAGE BODY')" +
                      and_owner + " ORDER BY owner, object_name, object_type");
  // Rows with no package are excluded, so standalone procedures and functions are not exported.
  script += Spool("all_arguments.csv",
                  "SELECT owner, package_name, object_name, overload, sequence, data_level, position, argument_name, "
                  "data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, "
                  "type_subname, pls_type FROM all_arguments WHERE package_name IS NOT NULL" +
                      and_owner + " ORDER BY owner, package_name, object_name, overload, sequence");
  // Lists every packaged subprogram, including those without any all_arguments row.
  script += Spool("all_procedures.csv",
                  "SELECT owner, object_name, procedure_name, overload, object_type FROM all_procedures WHERE "
                  "object_type = 'PACKAGE'" +
                      and_owner + " ORDER BY owner, object_name, procedure_name, overload");
  script += all_packages ? "\n-- The type views: every type this user can reach.\n"
                         : "\n-- The type views: the types the arguments use, also through other types and in other\n"
                           "-- schemas.\n";
  script += Spool("all_plsql_types.csv",
                  TypeQuery(all_packages, "owner, package_name, type_name, typecode", "all_plsql_types",
                            "owner, package_name, type_name"),
                  t);
  script += Spool("all_plsql_type_attrs.csv",
                  TypeQuery(all_packages,
                            "owner, package_name, type_name, attr_no, attr_name, attr_type_mod, attr_type_owner, "
                            "attr_type_package, attr_type_name, length, precision, scale",
                            "all_plsql_type_attrs", "owner, package_name, type_name, attr_no"),
                  t);
  script += Spool("all_plsql_coll_types.csv",
                  TypeQuery(all_packages,
                            "owner, package_name, type_name, coll_type, index_by, elem_type_mod, elem_type_owner, "
                            "elem_type_package, elem_type_name, length, precision, scale",
                            "all_plsql_coll_types", "owner, package_name, type_name"),
                  t);
  script +=
      Spool("all_types.csv", TypeQuery(all_packages, "owner, type_name, typecode", "all_types", "owner, type_name"), t);
  script += Spool("all_type_attrs.csv",
                  TypeQuery(all_packages,
                            "owner, type_name, attr_no, attr_name, attr_type_mod, attr_type_owner, attr_type_name, "
                            "length, precision, scale",
                            "all_type_attrs", "owner, type_name, attr_no"),
                  t);
  script += Spool("all_coll_types.csv",
                  TypeQuery(all_packages,
                            "owner, type_name, coll_type, elem_type_mod, elem_type_owner, elem_type_name, length, "
                            "precision, scale",
                            "all_coll_types", "owner, type_name"),
                  t);
  // Turns CSV markup off and terminal output back on, so the PROMPT is shown before EXIT.
  script +=
      "\nSET MARKUP CSV OFF\nSET TERMOUT ON\nPROMPT The dictionary files are written; now run: wrapsmith import . -o "
      "DICT.db\nEXIT\n";
  return script;
}

}  // namespace wrapsmith
