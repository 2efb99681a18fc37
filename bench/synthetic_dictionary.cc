/*
 * Builds a SQLite file from scratch with the tables all_objects and all_arguments. It writes one
 * package row per 100 subprograms and six argument rows per subprogram, taken from the shape that
 * the subprogram's index picks in turn. Every insert runs inside one transaction through a single
 * prepared statement that is rebound for each row, and the indexes are made only after the commit.
 * For 10,000 subprograms it returns 60,000, because each of the four shapes has six rows.
 */
#include "synthetic_dictionary.h"

#include <sqlite3.h>

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace bench {
namespace {

// Runs a script of one or more statements. On failure it copies SQLite's message before freeing
// the buffer and throws it as std::runtime_error, using "sqlite error" when SQLite gave none.
void Exec(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error ? error : "sqlite error";
    sqlite3_free(error);
    throw std::runtime_error(message);
  }
}

// A null name or type is stored as SQL NULL, and a non-null type_name also stores BENCH as the
// type owner.
struct Row {
  int level;
  const char* name;
  const char* type;
  const char* in_out;
  int length;
  int precision;
  const char* type_name;
  const char* type_subname;
};

// Four shapes of subprogram, used in turn: scalars, a function, a record, a table.
const std::vector<std::vector<Row>> kShapes = {
    {{0, "P_ID", "NUMBER", "IN", 0, 0, nullptr, nullptr},
     {0, "P_NAME", "VARCHAR2", "OUT", 0, 0, nullptr, nullptr},
     {0, "P_WHEN", "DATE", "IN", 0, 0, nullptr, nullptr},
     {0, "P_COUNT", "BINARY_INTEGER", "IN/OUT", 0, 0, nullptr, nullptr},
     {0, "P_DOC", "CLOB", "IN", 0, 0, nullptr, nullptr},
     {0, "P_FLAG", "PL/SQL BOOLEAN", "IN", 0, 0, nullptr, nullptr}},
    {{0, nullptr, "VARCHAR2", "OUT", 0, 0, nullptr, nullptr},
     {0, "P_ID", "NUMBER", "IN", 0, 0, nullptr, nullptr},
     {0, "P_CODE", "CHAR", "IN", 0, 0, nullptr, nullptr},
     {0, "P_STAMP", "TIMESTAMP", "IN", 0, 0, nullptr, nullptr},
     {0, "P_AMOUNT", "NUMBER", "IN", 0, 0, nullptr, nullptr},
     {0, "P_NOTE", "VARCHAR2", "IN", 0, 0, nullptr, nullptr}},
    {{0, "P_ID", "NUMBER", "IN", 0, 0, nullptr, nullptr},
     {0, "P_REC", "PL/SQL RECORD", "OUT", 0, 0, "BENCH_TYPES", "ITEM_REC"},
     {1, "ID", "NUMBER", "OUT", 22, 6, nullptr, nullptr},
     {1, "NAME", "VARCHAR2", "OUT", 30, 0, nullptr, nullptr},
     {1, "PRICE", "NUMBER", "OUT", 22, 9, nullptr, nullptr},
     {1, "NOTE", "CLOB", "OUT", 4000, 0, nullptr, nullptr}},
    {{0, "P_ID", "NUMBER", "IN", 0, 0, nullptr, nullptr},
     {0, "P_NAMES", "PL/SQL TABLE", "IN/OUT", 0, 0, "BENCH_TYPES", "NAME_TAB"},
     {1, nullptr, "VARCHAR2", "IN/OUT", 100, 0, nullptr, nullptr},
     {0, "P_TOTAL", "NUMBER", "OUT", 0, 0, nullptr, nullptr},
     {0, "P_FROM", "DATE", "IN", 0, 0, nullptr, nullptr},
     {0, "P_TO", "DATE", "IN", 0, 0, nullptr, nullptr}},
};

// SQLITE_TRANSIENT makes SQLite copy the text, so temporaries such as package.c_str() may end
// after binding.
void Bind(sqlite3_stmt* stmt, int index, const char* text) {
  if (text) {
    sqlite3_bind_text(stmt, index, text, -1, SQLITE_TRANSIENT);
  } else {
    sqlite3_bind_null(stmt, index);
  }
}

}  // namespace

int WriteSyntheticDictionary(const std::string& path, int subprograms) {
  // Deletes any earlier file so a rerun never adds to old rows; if no file exists the call just
  // fails.
  std::remove(path.c_str());
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  // The trailing BEGIN opens the transaction that the later COMMIT closes, so the inserts are not
  // each committed on their own.
  Exec(db,
       "CREATE TABLE all_objects (owner, object_name, object_type, status);"
       "CREATE TABLE all_arguments (owner, package_name, object_name, overload, sequence, data_level, position,"
       " argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner,"
       " type_name, type_subname);"
       "BEGIN;");
  sqlite3_stmt* insert = nullptr;
  // Besides the 14 parameters, the statement fixes owner 'BENCH', overload NULL and data_scale 0
  // for each row.
  sqlite3_prepare_v2(db,
                     "INSERT INTO all_arguments VALUES ('BENCH', ?, ?, NULL, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, "
                     "?, ?, ?)",
                     -1, &insert, nullptr);
  int rows = 0;
  for (int s = 0; s < subprograms; ++s) {
    const std::string package = "PKG_" + std::to_string(s / 100);
    if (s % 100 == 0) {
      Exec(db, ("INSERT INTO all_objects VALUES ('BENCH', '" + package + "', 'PACKAGE', 'VALID')").c_str());
    }
    const std::string proc = "PROC_" + std::to_string(s);
    int sequence = 0;
    for (const Row& row : kShapes[s % kShapes.size()]) {
      sqlite3_bind_text(insert, 1, package.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 2, proc.c_str(), -1, SQLITE_TRANSIENT);
      // Sequence runs 1..6 within each subprogram and doubles as the position, so record and table
      // member rows get positions too.
      sqlite3_bind_int(insert, 3, ++sequence);
      sqlite3_bind_int(insert, 4, row.level);
      sqlite3_bind_int(insert, 5, sequence);
      Bind(insert, 6, row.name);
      Bind(insert, 7, row.type);
      Bind(insert, 8, row.in_out);
      sqlite3_bind_int(insert, 9, row.length);
      sqlite3_bind_int(insert, 10, row.precision);
      // Char_length is the length only for VARCHAR2: the record's NAME gets 30, the table element
      // gets 100, and level-0 VARCHAR2 rows get 0.
      sqlite3_bind_int(insert, 11, row.type && std::string(row.type) == "VARCHAR2" ? row.length : 0);
      Bind(insert, 12, row.type_name ? "BENCH" : nullptr);
      Bind(insert, 13, row.type_name);
      Bind(insert, 14, row.type_subname);
      sqlite3_step(insert);
      // Reset keeps the old bindings, but all 14 parameters are bound again for every row, so
      // nothing carries over.
      sqlite3_reset(insert);
      ++rows;
    }
  }
  sqlite3_finalize(insert);
  // The indexes are made after the bulk insert, so the inserts do not update them. The second one
  // indexes the expression owner || '.' || package_name.
  Exec(db,
       "COMMIT;"
       "CREATE INDEX all_arguments_by_package ON all_arguments (owner, package_name, object_name, sequence);"
       "CREATE INDEX all_arguments_by_qualified_package ON all_arguments (owner || '.' || package_name, "
       "object_name, sequence);"
       "CREATE INDEX all_objects_by_type ON all_objects (object_type, owner, object_name);");
  sqlite3_close(db);
  return rows;
}

}  // namespace bench
