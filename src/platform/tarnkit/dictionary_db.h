#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarnkit {

// The embedded dictionary database: what an Oracle schema's dictionary views answer,
// held in SQLite.

struct SqliteCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using SqliteHandle = std::unique_ptr<sqlite3, SqliteCloser>;

// Opens a dictionary file: a SQLite database read-only, or any other file as a SQL
// script loaded into memory. A script may only create tables and indexes, insert rows,
// run transactions and read; any other statement (ATTACH, VACUUM, a trigger, a view,
// most PRAGMAs, a function that reaches outside) ends the load before it runs. Once
// open, the connection only reads and makes the user views. Raises ETarnError naming the
// file and the cause, for a script statement "file:line: cause".
SqliteHandle OpenDictionary(const std::string& path);

// Raises unless the database holds all_objects and all_arguments with their required
// columns.
void ValidateDictionary(sqlite3* db, const std::string& path);

// Raises ORA-01017 unless `schema` is a user of the dictionary and, where it has a
// logins table, `password` is that user's.
void CheckLogin(sqlite3* db, const std::string& schema, const std::string& password);

// Creates the views user_objects and user_arguments of `schema`: the all_ views'
// columns without owner, restricted to the schema's rows.
void CreateUserViews(sqlite3* db, const std::string& schema);

// Column names of a table, in order; empty when there is no such table.
std::vector<std::string> TableColumns(sqlite3* db, std::string_view table);

// `text` as an SQL string literal.
std::string SqlQuote(std::string_view text);

}  // namespace tarnkit
