#include "platform/tarnkit/dictionary_db.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "platform/os/file.h"
#include "platform/os/file_system.h"
#include "platform/rtl/ascii.h"
#include "platform/rtl/file_io.h"
#include "platform/tarnkit/sha256.h"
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
  std::error_code ec;
  os::TFile file = os::TFile::OpenForReading(path, ec);
  return !ec && file.ReadUpTo(kSqliteHeader.size(), ec) == kSqliteHeader && !ec;
}

// Settings SQLite advises for a database from an untrusted source: no writes to the
// schema or database pages by statements, no functions of the schema that could have side
// effects, no extensions, no attached files.
void Harden(sqlite3* db) {
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
  sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
}

bool Named(const char* name, const char* expected) { return name && sqlite3_stricmp(name, expected) == 0; }

// Functions that reach outside the database where a build or host provides them
// (Debian's SQLite enables the two-argument fts3_tokenizer, which takes a pointer).
bool ForbiddenFunction(const char* name) {
  static const char* const kForbidden[] = {"load_extension", "readfile", "writefile", "edit", "fts3_tokenizer"};
  return std::any_of(std::begin(kForbidden), std::end(kForbidden), [&](const char* f) { return Named(name, f); });
}

// The schema tables, which defensive mode keeps statements from writing; SQLite writes
// them when it creates or drops an object.
bool IsSchemaTable(const char* name) { return Named(name, "sqlite_master") || Named(name, "sqlite_temp_master"); }

bool IsUserView(const char* name) { return Named(name, "user_objects") || Named(name, "user_arguments"); }

// Whether a script may do `action`: create tables and indexes in its database, insert
// rows, run transactions and reads.
bool ScriptMay(int action, const char* arg1, const char* arg2, const char* db) {
  switch (action) {
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_INDEX:
    case SQLITE_REINDEX:
      return Named(db, "main");
    case SQLITE_INSERT:
    case SQLITE_READ:
    case SQLITE_SELECT:
    case SQLITE_RECURSIVE:
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT:
      return true;
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
      return IsSchemaTable(arg1);
    case SQLITE_PRAGMA:  // the first line of the sqlite3 shell's .dump
      return Named(arg1, "foreign_keys");
    case SQLITE_FUNCTION:
      return !ForbiddenFunction(arg2);
    default:
      return false;
  }
}

// Whether a connected dictionary may do `action`: reads, transactions, and the loader's
// own statements (the columns of a table, the user views).
bool SessionMay(int action, const char* arg1, const char* arg2, const char* db) {
  switch (action) {
    case SQLITE_READ:
    case SQLITE_SELECT:
    case SQLITE_RECURSIVE:
    case SQLITE_TRANSACTION:
      return true;
    case SQLITE_FUNCTION:
      return !ForbiddenFunction(arg2);
    case SQLITE_PRAGMA:
      return Named(arg1, "table_info");
    case SQLITE_UPDATE:  // a new view's schema row; also SQLite declaring pragma_table_info
      return IsSchemaTable(arg1);
    case SQLITE_CREATE_TEMP_VIEW:
    case SQLITE_DROP_TEMP_VIEW:
      return IsUserView(arg1);
    case SQLITE_INSERT:
    case SQLITE_DELETE:
      return Named(db, "temp") && (IsSchemaTable(arg1) || IsUserView(arg1));
    default:
      return false;
  }
}

int SessionAuthorizer(void*, int action, const char* arg1, const char* arg2, const char* db, const char*) {
  return SessionMay(action, arg1, arg2, db) ? SQLITE_OK : SQLITE_DENY;
}

// The kind of statement an action refused to a script belongs to, as a message names it.
std::string RefusedWhat(int action, const char* arg1, const char* arg2) {
  static const std::pair<int, const char*> kNames[] = {
      {SQLITE_ATTACH, "ATTACH"},
      {SQLITE_DETACH, "DETACH"},
      {SQLITE_CREATE_TRIGGER, "CREATE TRIGGER"},
      {SQLITE_CREATE_TEMP_TRIGGER, "CREATE TRIGGER"},
      {SQLITE_CREATE_VIEW, "CREATE VIEW"},
      {SQLITE_CREATE_TEMP_VIEW, "CREATE VIEW"},
      {SQLITE_CREATE_VTABLE, "CREATE VIRTUAL TABLE"},
      {SQLITE_CREATE_TEMP_TABLE, "CREATE TEMP TABLE"},
      {SQLITE_UPDATE, "UPDATE"},
      {SQLITE_DELETE, "DELETE"},
      {SQLITE_DROP_TABLE, "DROP TABLE"},
      {SQLITE_DROP_INDEX, "DROP INDEX"},
      {SQLITE_ALTER_TABLE, "ALTER TABLE"},
      {SQLITE_ANALYZE, "ANALYZE"},
  };
  if (action == SQLITE_PRAGMA) return std::string("PRAGMA ") + (arg1 ? arg1 : "");
  if (action == SQLITE_FUNCTION) return std::string(arg2 ? arg2 : "") + "()";
  for (const auto& [code, name] : kNames) {
    if (code == action) return name;
  }
  return "this statement";
}

// What the script authorizer refused in the current statement; empty while nothing.
struct ScriptGuard {
  std::string refused;
};

int ScriptAuthorizer(void* guard, int action, const char* arg1, const char* arg2, const char* db, const char*) {
  if (ScriptMay(action, arg1, arg2, db)) return SQLITE_OK;
  std::string& refused = static_cast<ScriptGuard*>(guard)->refused;
  if (refused.empty()) refused = RefusedWhat(action, arg1, arg2);
  return SQLITE_DENY;
}

SqliteHandle OpenDatabase(const std::string& path) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  SqliteHandle db(raw);
  if (rc != SQLITE_OK) CannotOpen(path, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
  Harden(raw);
  sqlite3_set_authorizer(raw, SessionAuthorizer, nullptr);
  return db;
}

// `at` moved past the blanks and comments that SQLite's tokenizer skips.
std::size_t SkipBlanks(std::string_view text, std::size_t at) {
  while (at < text.size()) {
    if (std::string_view(" \t\n\f\r").find(text[at]) != std::string_view::npos) {
      ++at;
    } else if (text.substr(at, 2) == "--") {
      at = std::min(text.find('\n', at), text.size());
    } else if (text.substr(at, 2) == "/*") {
      const std::size_t end = text.find("*/", at + 2);
      at = end == std::string_view::npos ? text.size() : end + 2;
    } else {
      break;
    }
  }
  return at;
}

// The word a statement starts with.
std::string_view LeadingWord(std::string_view text) {
  std::size_t end = 0;
  while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
  return text.substr(0, end);
}

// A script statement that cannot run; `where` is "file:line: ".
[[noreturn]] void ScriptFailed(const std::string& where, const std::string& cause) {
  throw ETarnError("ORA-12154: TNS:could not resolve the connect identifier specified (" + where + cause + ")");
}

[[noreturn]] void Refused(const std::string& where, const std::string& what) {
  ScriptFailed(where, what + " is not allowed in a dictionary script");
}

// Runs the statement that starts at `at`, which the text holds up to its NUL; returns
// where the next one starts.
std::size_t RunStatement(sqlite3* db, std::string_view script, std::size_t at, const std::string& where,
                         ScriptGuard& guard) {
  // VACUUM, which could write a copy of the database to a file, passes no authorizer.
  if (rtl::SameText(LeadingWord(script.substr(at)), "VACUUM")) Refused(where, "VACUUM");
  guard.refused.clear();
  sqlite3_stmt* raw = nullptr;
  const char* tail = nullptr;
  int rc = sqlite3_prepare_v2(db, script.data() + at, -1, &raw, &tail);
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt(raw, sqlite3_finalize);
  while (rc == SQLITE_OK && raw && (rc = sqlite3_step(raw)) == SQLITE_ROW) {
  }
  if (rc != SQLITE_OK && rc != SQLITE_DONE) {
    if (!guard.refused.empty()) Refused(where, guard.refused);
    ScriptFailed(where, std::string("not a dictionary database, and not a script that loads: ") + sqlite3_errmsg(db));
  }
  // Only a NUL byte stops the tokenizer without a statement; the script ends there.
  const std::size_t next = tail ? static_cast<std::size_t>(tail - script.data()) : script.size();
  return next > at ? next : script.size();
}

// Runs a script statement by statement, so that a failure names the line it starts on.
void RunScript(sqlite3* db, const std::string& path, const std::string& text, ScriptGuard& guard) {
  const std::string_view script(text.c_str());  // SQLite reads a script up to a NUL byte
  int line = 1;
  std::size_t counted = 0;
  for (std::size_t at = SkipBlanks(script, 0); at < script.size(); at = SkipBlanks(script, at)) {
    line += static_cast<int>(std::count(script.begin() + counted, script.begin() + at, '\n'));
    counted = at;
    at = RunStatement(db, script, at, path + ":" + std::to_string(line) + ": ", guard);
  }
}

SqliteHandle LoadScript(const std::string& path) {
  std::string script;
  try {
    script = rtl::ReadFileBytes(path);
  } catch (const rtl::EFileError& e) {
    CannotOpen(path, e.what());
  }
  ScriptGuard guard;
  sqlite3* raw = nullptr;
  sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  SqliteHandle db(raw);
  if (!raw) CannotOpen(path, "out of memory");
  Harden(raw);
  sqlite3_set_authorizer(raw, ScriptAuthorizer, &guard);
  RunScript(raw, path, script, guard);
  // The copy in memory is ours: give a script without them the indexes of the argument
  // queries (a script that lacks the tables fails validation later).
  sqlite3_exec(raw,
               "CREATE INDEX IF NOT EXISTS all_arguments_by_package ON all_arguments "
               "(owner, package_name, object_name, sequence);"
               "CREATE INDEX IF NOT EXISTS all_arguments_by_qualified_package ON all_arguments "
               "(owner || '.' || package_name, object_name, sequence);",
               nullptr, nullptr, nullptr);
  sqlite3_set_authorizer(raw, SessionAuthorizer, nullptr);
  return db;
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
  if (path.empty()) CannotOpen(path, "no dictionary file named");
  const os::FileKind kind = os::KindOf(path);
  if (kind == os::FileKind::kMissing) CannotOpen(path, "No such file or directory");
  if (kind == os::FileKind::kFolder) CannotOpen(path, "Is a directory");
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
