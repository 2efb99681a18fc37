#include "platform/tarnkit/dictionary_db.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/rtl/ascii.h"
#include "platform/rtl/file_io.h"
#include "platform/tarnkit/tarn_error.h"

namespace tarnkit {
namespace {

constexpr std::string_view kSqliteHeader("SQLite format 3\0", 16);
constexpr const char* kLogonDenied = "ORA-01017: invalid username/password; logon denied";

[[noreturn]] void CannotOpen(const std::string& path, const std::string& cause) {
  throw ETarnError("ORA-12154: TNS:could not resolve the connect identifier specified (dictionary '" + path +
                   "': " + cause + ")");
}

bool HasSqliteHeader(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  char head[16] = {};
  const std::size_t n = std::fread(head, 1, sizeof head, f);
  std::fclose(f);
  return n == sizeof head && std::string_view(head, sizeof head) == kSqliteHeader;
}

SqliteHandle OpenDatabase(const std::string& path) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  SqliteHandle db(raw);
  if (rc != SQLITE_OK) CannotOpen(path, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
  return db;
}

SqliteHandle LoadScript(const std::string& path) {
  std::string script;
  try {
    script = rtl::ReadFileBytes(path);
  } catch (const rtl::EFileError& e) {
    CannotOpen(path, e.what());
  }
  sqlite3* raw = nullptr;
  sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  SqliteHandle db(raw);
  if (!raw) CannotOpen(path, "out of memory");
  char* error = nullptr;
  if (sqlite3_exec(raw, script.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string cause = error ? error : "cannot run the script";
    sqlite3_free(error);
    CannotOpen(path, "not a dictionary database, and not a script that loads: " + cause);
  }
  // The copy in memory is ours: give a script without them the indexes of the argument
  // queries (a script that lacks the tables fails validation later).
  sqlite3_exec(raw,
               "CREATE INDEX IF NOT EXISTS all_arguments_by_package ON all_arguments "
               "(owner, package_name, object_name, sequence);"
               "CREATE INDEX IF NOT EXISTS all_arguments_by_qualified_package ON all_arguments "
               "(owner || '.' || package_name, object_name, sequence);",
               nullptr, nullptr, nullptr);
  return db;
}

std::string Sha256Hex(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    out += hex[digest[i] >> 4];
    out += hex[digest[i] & 15];
  }
  return out;
}

// Runs a query that answers at most one row of text columns.
std::vector<std::string> QueryRow(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
    throw ETarnError(std::string("ORA-00900: invalid SQL statement (") + sqlite3_errmsg(db) + ")");
  }
  std::vector<std::string> row;
  const int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
      const auto* text = sqlite3_column_text(stmt, i);
      row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
  }
  const std::string error = rc == SQLITE_ROW || rc == SQLITE_DONE ? "" : sqlite3_errmsg(db);
  sqlite3_finalize(stmt);
  if (!error.empty()) throw ETarnError("ORA-01115: IO error reading block from file (" + error + ")");
  return row;
}

// `text` between `quote` characters, a quote inside doubled.
std::string Quoted(std::string_view text, char quote) {
  std::string out(1, quote);
  for (char c : text) {
    out += c;
    if (c == quote) out += quote;
  }
  return out + quote;
}

std::string ColumnListWithoutOwner(sqlite3* db, std::string_view table) {
  std::string list;
  for (const std::string& column : TableColumns(db, table)) {
    if (rtl::SameText(column, "owner")) continue;
    if (!list.empty()) list += ", ";
    list += Quoted(column, '"');
  }
  return list;
}

}  // namespace

std::string SqlQuote(std::string_view text) { return Quoted(text, '\''); }

std::vector<std::string> TableColumns(sqlite3* db, std::string_view table) {
  std::vector<std::string> columns;
  sqlite3_stmt* stmt = nullptr;
  const std::string sql = "SELECT name FROM pragma_table_info(" + SqlQuote(table) + ")";
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) return columns;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
  }
  sqlite3_finalize(stmt);
  return columns;
}

SqliteHandle OpenDictionary(const std::string& path) {
  std::error_code ec;
  if (path.empty()) CannotOpen(path, "no dictionary file named");
  if (!std::filesystem::exists(path, ec)) CannotOpen(path, "No such file or directory");
  if (std::filesystem::is_directory(path, ec)) CannotOpen(path, "Is a directory");
  return HasSqliteHeader(path) ? OpenDatabase(path) : LoadScript(path);
}

void ValidateDictionary(sqlite3* db, const std::string& path) {
  static const std::vector<std::pair<std::string, std::vector<std::string>>> kRequired = {
      {"all_objects", {"owner", "object_name", "object_type", "status"}},
      {"all_arguments",
       {"owner", "package_name", "object_name", "overload", "sequence", "data_level", "position", "argument_name",
        "data_type", "in_out", "data_length", "data_precision", "data_scale"}},
  };
  // Reading the schema is the first read of the file: a corrupt database fails here.
  char* error = nullptr;
  if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string cause = error ? error : "unreadable";
    sqlite3_free(error);
    CannotOpen(path, cause);
  }
  for (const auto& [table, columns] : kRequired) {
    const auto present = TableColumns(db, table);
    if (present.empty()) CannotOpen(path, "not a dictionary: it has no table " + table);
    for (const std::string& column : columns) {
      const bool found =
          std::any_of(present.begin(), present.end(), [&](const std::string& p) { return rtl::SameText(p, column); });
      if (!found) CannotOpen(path, "not a dictionary: table " + table + " has no column " + column);
    }
  }
}

void CheckLogin(sqlite3* db, const std::string& schema, const std::string& password) {
  if (schema.empty()) throw ETarnError(kLogonDenied);
  if (!TableColumns(db, "logins").empty()) {
    const auto row = QueryRow(db, "SELECT password_sha256 FROM logins WHERE username = " + SqlQuote(schema));
    if (row.empty() || rtl::LowerCase(rtl::Trim(row[0])) != Sha256Hex(password)) throw ETarnError(kLogonDenied);
    return;
  }
  const auto row = QueryRow(db, "SELECT 1 FROM all_objects WHERE owner = " + SqlQuote(schema) +
                                    " UNION SELECT 1 FROM all_arguments WHERE owner = " + SqlQuote(schema));
  if (row.empty()) throw ETarnError(kLogonDenied);
}

void CreateUserViews(sqlite3* db, const std::string& schema) {
  const std::string sql =
      "DROP VIEW IF EXISTS temp.user_objects; DROP VIEW IF EXISTS temp.user_arguments;"
      "CREATE TEMP VIEW user_objects AS SELECT " +
      ColumnListWithoutOwner(db, "all_objects") + " FROM main.all_objects WHERE owner = " + SqlQuote(schema) +
      ";"
      "CREATE TEMP VIEW user_arguments AS SELECT " +
      ColumnListWithoutOwner(db, "all_arguments") + " FROM main.all_arguments WHERE owner = " + SqlQuote(schema) + ";";
  char* error = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string cause = error ? error : "cannot create the user views";
    sqlite3_free(error);
    throw ETarnError("ORA-00604: error occurred at recursive SQL level 1 (" + cause + ")");
  }
}

}  // namespace tarnkit
