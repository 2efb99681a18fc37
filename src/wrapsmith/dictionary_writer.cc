/*
 * Writes an import's rows into a new SQLite file. WriteDictionary makes an empty temporary file
 * beside the output and opens it through Database. Fill creates both tables, inserts every object
 * and argument row and builds the indexes, all in one transaction. The database is then closed and
 * the file renamed over the output. The all_arguments table gets only the optional columns that
 * ArgumentColumns marks present, and the argument binder skips the same columns. If any step
 * throws, COMMIT is never reached and the TemporaryFile destructor deletes the file and its
 * journal.
 */
#include <sqlite3.h>

#include <memory>

#include "platform/os/file.h"
#include "platform/os/file_system.h"
#include "platform/rtl/file_io.h"
#include "platform/tarnkit/dictionary_db.h"
#include "wrapsmith/dictionary_import.h"

namespace wrapsmith {
namespace {

using tarnkit::SqliteHandle;

// The same tables, column types and indexes as the bundled sample dictionary.
constexpr const char* kObjectsTable =
    "CREATE TABLE all_objects (owner VARCHAR2(128) NOT NULL, object_name VARCHAR2(128) NOT NULL, "
    "object_type VARCHAR2(23), status VARCHAR2(7));";
// Built after the inserts and run in the same Exec as COMMIT. The second index is on the
// expression owner || '.' || package_name, so a query that compares that expression with a
// qualified name such as "OWNER.PKG" can use it.
constexpr const char* kIndexes =
    "CREATE INDEX all_arguments_by_package ON all_arguments (owner, package_name, object_name, sequence);"
    "CREATE INDEX all_arguments_by_qualified_package ON all_arguments "
    "(owner || '.' || package_name, object_name, sequence);"
    "CREATE INDEX all_objects_by_type ON all_objects (object_type, owner, object_name);";

// Both members point to string literals, so a Column owns nothing.
struct Column {
  const char* name;
  const char* type;
};

// The columns of all_arguments that the file had, in the order of Oracle's view.
std::vector<Column> ArgumentTableColumns(const ArgumentColumns& present) {
  // These thirteen columns are always created. The five optional ones are appended only when the
  // file had them, so an absent column is missing from the table rather than filled with NULLs.
  // With every flag false the table has 13 columns; with every flag true it has 18.
  std::vector<Column> columns = {{"owner", "VARCHAR2(128) NOT NULL"},
                                 {"object_name", "VARCHAR2(128)"},
                                 {"package_name", "VARCHAR2(128)"},
                                 {"overload", "VARCHAR2(40)"},
                                 {"argument_name", "VARCHAR2(128)"},
                                 {"position", "NUMBER NOT NULL"},
                                 {"sequence", "NUMBER NOT NULL"},
                                 {"data_level", "NUMBER NOT NULL"},
                                 {"data_type", "VARCHAR2(30)"},
                                 {"in_out", "VARCHAR2(9)"},
                                 {"data_length", "NUMBER"},
                                 {"data_precision", "NUMBER"},
                                 {"data_scale", "NUMBER"}};
  if (present.char_length) columns.push_back({"char_length", "NUMBER"});
  if (present.type_owner) columns.push_back({"type_owner", "VARCHAR2(128)"});
  if (present.type_name) columns.push_back({"type_name", "VARCHAR2(128)"});
  if (present.type_subname) columns.push_back({"type_subname", "VARCHAR2(128)"});
  if (present.pls_type) columns.push_back({"pls_type", "VARCHAR2(128)"});
  return columns;
}

class Database {
 public:
  Database(const std::string& path) : path_(path) {
    sqlite3* raw = nullptr;
    // Without SQLITE_OPEN_CREATE the file must already exist, which TemporaryFile ensures.
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // The handle is kept even when opening fails, because SQLite usually returns one that carries
    // the error message for Fail.
    db_.reset(raw);
    if (rc != SQLITE_OK) Fail();
  }

  void Exec(const std::string& sql) {
    char* error = nullptr;
    // The string may hold several statements separated by semicolons. sqlite3_exec's own message
    // is preferred and freed before the throw.
    if (sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
      const std::string cause = error ? error : sqlite3_errmsg(db_.get());
      sqlite3_free(error);
      throw rtl::EFileError(path_ + ": " + cause);
    }
  }

  // Inserts rows through one prepared statement; `bind` binds the values of a row.
  template <typename Rows, typename Bind>
  void Insert(const std::string& sql, const Rows& rows, Bind bind) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_.get(), sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) Fail();
    // Finalizes the statement on every exit, including a throw from bind or step. This matters
    // because sqlite3_close fails while statements are still open.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt(raw, sqlite3_finalize);
    for (const auto& row : rows) {
      // A fresh Binder per row restarts the parameter count, so the first Text or Number call
      // binds parameter 1.
      Binder binder{raw};
      bind(binder, row);
      // An INSERT that succeeds returns SQLITE_DONE. A NOT NULL column given an empty string
      // (bound as NULL) fails here and throws with the file path.
      if (sqlite3_step(raw) != SQLITE_DONE) Fail();
      sqlite3_reset(raw);
    }
  }

  void Close() {
    // The handle is released first so it is not closed a second time. After that db_ is null,
    // which is why this throws its own message instead of calling Fail.
    if (sqlite3_close(db_.release()) != SQLITE_OK) throw rtl::EFileError(path_ + ": cannot close the database");
  }

  // Each call binds the next placeholder, so the order of calls must match the column order of the
  // statement.
  struct Binder {
    sqlite3_stmt* stmt;
    int index = 0;
    void Text(const std::string& value) {
      ++index;
      // Follows the ArgumentRow rule that an empty string stands for NULL.
      if (value.empty()) {
        sqlite3_bind_null(stmt, index);
      } else {
        // SQLITE_TRANSIENT has SQLite copy the text, so the binding does not depend on how long
        // the string lives.
        sqlite3_bind_text(stmt, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
      }
    }
    // Plain int64 fields convert to engaged optionals, so position, sequence and data_level are
    // always bound as numbers.
    void Number(std::optional<std::int64_t> value) {
      ++index;
      if (value) {
        sqlite3_bind_int64(stmt, index, *value);
      } else {
        sqlite3_bind_null(stmt, index);
      }
    }
  };

 private:
  [[noreturn]] void Fail() {
    // db_ is null only when sqlite3_open_v2 returned no handle at all.
    throw rtl::EFileError(path_ + ": " + (db_ ? sqlite3_errmsg(db_.get()) : "cannot open the database"));
  }

  std::string path_;
  SqliteHandle db_;
};

// For columns owner and position this gives "CREATE TABLE all_arguments (owner VARCHAR2(128) NOT
// NULL, position NUMBER NOT NULL);".
std::string CreateArgumentsTable(const std::vector<Column>& columns) {
  std::string sql = "CREATE TABLE all_arguments (";
  for (std::size_t i = 0; i < columns.size(); ++i) {
    sql += (i ? ", " : "") + std::string(columns[i].name) + " " + columns[i].type;
  }
  return sql + ");";
}

// For the same two columns this gives "INSERT INTO all_arguments (owner, position) VALUES (?, ?)".
// Because it uses the list that built the table, the placeholders match the table.
std::string InsertArguments(const std::vector<Column>& columns) {
  std::string names, marks;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    names += (i ? ", " : "") + std::string(columns[i].name);
    marks += i ? ", ?" : "?";
  }
  return "INSERT INTO all_arguments (" + names + ") VALUES (" + marks + ")";
}

void Fill(Database& db, const DictionaryRows& rows) {
  const std::vector<Column> columns = ArgumentTableColumns(rows.columns);
  // BEGIN opens the transaction that the COMMIT in kIndexes closes, so a failure anywhere in
  // between leaves nothing committed.
  db.Exec(std::string("BEGIN;") + kObjectsTable + CreateArgumentsTable(columns));
  db.Insert("INSERT INTO all_objects (owner, object_name, object_type, status) VALUES (?, ?, ?, ?)", rows.objects,
            [](Database::Binder& b, const ObjectRow& row) {
              b.Text(row.owner);
              b.Text(row.object_name);
              b.Text(row.object_type);
              b.Text(row.status);
            });
  // Each conditional bind below mirrors a push_back in ArgumentTableColumns. The two must stay in
  // the same order with the same flags, or values land in the wrong columns.
  const ArgumentColumns present = rows.columns;
  db.Insert(InsertArguments(columns), rows.arguments, [&present](Database::Binder& b, const ArgumentRow& row) {
    b.Text(row.owner);
    b.Text(row.object_name);
    b.Text(row.package_name);
    b.Text(row.overload);
    b.Text(row.argument_name);
    b.Number(row.position);
    b.Number(row.sequence);
    b.Number(row.data_level);
    b.Text(row.data_type);
    b.Text(row.in_out);
    b.Number(row.data_length);
    b.Number(row.data_precision);
    b.Number(row.data_scale);
    if (present.char_length) b.Number(row.char_length);
    if (present.type_owner) b.Text(row.type_owner);
    if (present.type_name) b.Text(row.type_name);
    if (present.type_subname) b.Text(row.type_subname);
    if (present.pls_type) b.Text(row.pls_type);
  });
  db.Exec(std::string(kIndexes) + "COMMIT;");
}

// A new empty file beside `output` with the permissions a new file gets; removed again
// unless Keep is called.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& output) {
    std::error_code ec;
    // path_ receives the name actually created. Because it sits in the output's folder, the later
    // rename stays within one file system.
    os::TFile::CreateUnique(output + ".tmp", path_, ec);
    if (ec) throw rtl::EFileError(output + ": cannot create a file beside it: " + ec.message());
  }
  ~TemporaryFile() {
    if (path_.empty()) return;
    os::RemoveFile(path_);
    // Also removes SQLite's rollback journal (the database path plus "-journal") in case it was
    // left behind.
    os::RemoveFile(path_ + "-journal");
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const std::string& path() const { return path_; }
  // Clearing the path makes the destructor do nothing once the file has become the output.
  void Keep() { path_.clear(); }

 private:
  std::string path_;
};

}  // namespace

// db is declared after temporary, so on a throw the database object is destroyed before the file
// is removed.
void WriteDictionary(const DictionaryRows& rows, const os::TPathArg& output) {
  TemporaryFile temporary(output.Text());
  Database db(temporary.path());
  Fill(db, rows);
  // Closing before the rename ensures every write has finished and the handle is released. A
  // failed rename throws, and the destructor then deletes the temporary file.
  db.Close();
  std::error_code ec;
  if (!os::ReplaceByRename(temporary.path(), output, ec)) throw rtl::EFileError(output.Text() + ": " + ec.message());
  temporary.Keep();
}

}  // namespace wrapsmith
