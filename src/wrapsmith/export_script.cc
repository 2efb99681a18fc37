#include "wrapsmith/export_script.h"

#include <string_view>

namespace wrapsmith {
namespace {

std::string Header(bool all_packages) {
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

std::string Spool(const std::string& file, const std::string& select, const std::string& prefix = "") {
  std::string text;
  text += prefix + "SPOOL " + file + "\n";
  text += prefix + select + ";\n";
  text += prefix + "SPOOL OFF\n";
  return text;
}

}  // namespace

std::string ExportScript(bool all_packages) {
  // Own packages: the user's rows. Types: those of the user and of every schema whose
  // types the user's arguments name (a record of another schema's package).
  const std::string owner_is = all_packages ? "" : "owner = USER";
  const std::string and_owner = all_packages ? "" : " AND " + owner_is;
  const std::string type_where =
      all_packages ? "" : " WHERE owner = USER OR owner IN (SELECT type_owner FROM all_arguments WHERE owner = USER)";
  const std::string t = "&type_views ";
  std::string script = Header(all_packages);
  script += kTypeViewsCheck;
  script += Spool("all_objects.csv",
                  "SELECT owner, object_name, object_type, status FROM all_objects WHERE object_type IN "
                  "('PACKAGE', 'PACKAGE BODY')" +
                      and_owner + " ORDER BY owner, object_name, object_type");
  script += Spool("all_arguments.csv",
                  "SELECT owner, package_name, object_name, overload, sequence, data_level, position, argument_name, "
                  "data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, "
                  "type_subname, pls_type FROM all_arguments WHERE package_name IS NOT NULL" +
                      and_owner + " ORDER BY owner, package_name, object_name, overload, sequence");
  script += Spool("all_procedures.csv",
                  "SELECT owner, object_name, procedure_name, overload, object_type FROM all_procedures WHERE "
                  "object_type = 'PACKAGE'" +
                      and_owner + " ORDER BY owner, object_name, procedure_name, overload");
  script += "\n";
  script += Spool("all_plsql_types.csv",
                  "SELECT owner, package_name, type_name, typecode FROM all_plsql_types" + type_where +
                      " ORDER BY owner, package_name, type_name",
                  t);
  script += Spool("all_plsql_type_attrs.csv",
                  "SELECT owner, package_name, type_name, attr_no, attr_name, attr_type_mod, attr_type_owner, "
                  "attr_type_package, attr_type_name, length, precision, scale FROM all_plsql_type_attrs" +
                      type_where + " ORDER BY owner, package_name, type_name, attr_no",
                  t);
  script += Spool("all_plsql_coll_types.csv",
                  "SELECT owner, package_name, type_name, coll_type, index_by, elem_type_mod, elem_type_owner, "
                  "elem_type_package, elem_type_name, length, precision, scale FROM all_plsql_coll_types" +
                      type_where + " ORDER BY owner, package_name, type_name",
                  t);
  script += Spool("all_types.csv",
                  "SELECT owner, type_name, typecode FROM all_types" + type_where + " ORDER BY owner, type_name", t);
  script += Spool("all_type_attrs.csv",
                  "SELECT owner, type_name, attr_no, attr_name, attr_type_mod, attr_type_owner, attr_type_name, "
                  "length, precision, scale FROM all_type_attrs" +
                      type_where + " ORDER BY owner, type_name, attr_no",
                  t);
  script += Spool("all_coll_types.csv",
                  "SELECT owner, type_name, coll_type, elem_type_mod, elem_type_owner, elem_type_name, length, "
                  "precision, scale FROM all_coll_types" +
                      type_where + " ORDER BY owner, type_name",
                  t);
  script +=
      "\nSET MARKUP CSV OFF\nSET TERMOUT ON\nPROMPT The dictionary files are written; now run: wrapsmith import . -o "
      "DICT.db\nEXIT\n";
  return script;
}

}  // namespace wrapsmith
