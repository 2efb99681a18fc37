// Dictionaries come from other people: loading one may only build the dictionary's
// tables in memory, never write or reach anything else.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/tarnkit/dictionary_db.h"
#include "platform/tarnkit/tarn_error.h"
#include "platform/tarnkit/tarn_query.h"
#include "platform/tarnkit/tarn_session.h"
#include "test_support.h"

using testing::HasSubstr;
using testing_support::PathText;
using testing_support::SnapshotTree;
using testing_support::TempDir;
using testing_support::TreeSnapshot;
using testing_support::WriteTextFile;

namespace {

// Two dictionary tables and one SCOTT row in all_objects. The fixture writes it as a script or
// runs it into a database file, and the dump test wraps it in transaction and savepoint
// statements.
constexpr const char* kTables =
    "CREATE TABLE all_objects (owner, object_name, object_type, status);\n"
    "CREATE TABLE all_arguments (owner, package_name, object_name, overload, sequence, data_level, position,\n"
    "  argument_name, data_type, in_out, data_length, data_precision, data_scale);\n"
    "INSERT INTO all_objects VALUES ('SCOTT', 'EMP_PKG', 'PACKAGE', 'VALID');\n";

// Whether this build's SQLite has the compile-time option (Debian's has FTS3 and the
// statement table; the amalgamation's default build has neither).
bool SqliteHas(const char* option) { return sqlite3_compileoption_used(option) != 0; }

// The message of connecting as SCOTT to `dictionary`, or "connected".
std::string ConnectError(const std::string& dictionary) {
  // Connect reads the dictionary named by Server. A refused dictionary surfaces as an ETarnError
  // whose text is returned; any other exception type escapes and fails the calling test.
  tarnkit::TTarnSession session;
  session.Server = dictionary;
  session.Username = "scott";
  try {
    session.Connect();
  } catch (const tarnkit::ETarnError& e) {
    return e.what();
  }
  return "connected";
}

// The message of opening `sql` on a connected session, or "ran".
std::string QueryError(tarnkit::TTarnSession& session, const std::string& sql) {
  // The query is bound to the already connected session, so each call runs against the same open
  // dictionary. Open throwing ETarnError gives its message, and returning normally gives "ran".
  tarnkit::TTarnQuery query(&session);
  query.SetSQL(sql);
  try {
    query.Open();
  } catch (const tarnkit::ETarnError& e) {
    return e.what();
  }
  return "ran";
}

}  // namespace

TEST(DictionaryScript, StatementsBeyondTablesAndRowsAreRefusedWithTheirLine) {
  TempDir dir;
  // This is where the ATTACH and VACUUM INTO cases would write; the tree snapshot shows it is
  // never created.
  const std::string target = PathText(dir / "written.db");
  struct Case {
    std::string script;
    std::string cause;            // after "evil.sql:"
    const char* needs = nullptr;  // the SQLite option without which the statement does not exist
  };
  const Case cases[] = {
      {"CREATE TABLE a(x);\nATTACH DATABASE '" + target + "' AS x;\nCREATE TABLE x.t(a);\n",
       "2: ATTACH is not allowed in a dictionary script"},
      {"CREATE TABLE a(x);\nINSERT INTO a VALUES (1);\n  vacuum INTO '" + target + "';\n",
       "3: VACUUM is not allowed in a dictionary script"},
      {"CREATE TABLE a(x);\n\nCREATE TRIGGER t AFTER INSERT ON a BEGIN SELECT 1; END;\n",
       "3: CREATE TRIGGER is not allowed in a dictionary script"},
      {"-- objects as the server lists them\nCREATE VIEW all_objects AS SELECT 1;\n",
       "2: CREATE VIEW is not allowed in a dictionary script"},
      {"CREATE TABLE a(x); /* a comment\nover two lines */\nPRAGMA writable_schema=ON;\n",
       "3: PRAGMA writable_schema is not allowed in a dictionary script"},
      {"CREATE TABLE a(x);\r\nCREATE VIRTUAL TABLE v USING fts5(a);\r\n",
       "2: CREATE VIRTUAL TABLE is not allowed in a dictionary script"},
      {"CREATE TABLE a(x); INSERT INTO a VALUES\n  (1);\nSELECT load_extension('" + PathText(dir / "evil.so") + "');",
       "3: load_extension() is not allowed in a dictionary script"},
      {"CREATE TABLE a(x);\nSELECT fts3_tokenizer('simple', x'0000000000000000');\n",
       "2: fts3_tokenizer() is not allowed in a dictionary script", "ENABLE_FTS3"},
      {"CREATE TABLE a(x);\nINSERT INTO a VALUES (1);\nUPDATE a SET x = 2;\n",
       "3: UPDATE is not allowed in a dictionary script"},
      {"CREATE TABLE a(x);\nDROP TABLE a;\n", "2: DROP TABLE is not allowed in a dictionary script"},
      // The schema table is written only by SQLite itself.
      {"CREATE TABLE a(x);\nDELETE FROM sqlite_master;\n",
       "2: not a dictionary database, and not a script that loads: table sqlite_master may not be modified"},
  };
  const std::string script = PathText(dir / "evil.sql");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // Without the option SQLite does not know the statement at all and the message would differ,
    // so the case is skipped rather than failed.
    if (c.needs && !SqliteHas(c.needs)) continue;
    WriteTextFile(script, c.script);
    // Taken after the script is written, so the comparison below sees only what connecting did: no
    // file made by ATTACH or VACUUM INTO, and no change to the script itself.
    const TreeSnapshot before = SnapshotTree(dir.path());
    EXPECT_EQ(ConnectError(script),
              "ORA-12154: TNS:could not resolve the connect identifier specified (" + script + ":" + c.cause + ")");
    EXPECT_EQ(SnapshotTree(dir.path()), before);
  }
}

// The statements of the SQLite shell's dump, plus a savepoint, an index and a final comment with
// no line end, must all load. The INSERT ... SELECT doubles the single SCOTT row, with both copies
// keeping owner SCOTT, so user_objects counts 2.
TEST(DictionaryScript, ADumpOfTheSqliteShellLoads) {
  TempDir dir;
  WriteTextFile(dir / "dump.sql", std::string("PRAGMA foreign_keys=OFF;\nBEGIN TRANSACTION;\n") + kTables +
                                      "SAVEPOINT rows;\n"
                                      "INSERT INTO all_objects SELECT owner, lower(object_name), object_type, status\n"
                                      "  FROM all_objects;\n"
                                      "RELEASE rows;\n"
                                      "CREATE INDEX by_owner ON all_objects (owner);\n"
                                      "COMMIT;\n-- the end");
  tarnkit::TTarnSession session;
  session.Server = PathText(dir / "dump.sql");
  session.Username = "scott";
  session.Connect();
  tarnkit::TTarnQuery query(&session);
  query.SetSQL("SELECT count(*) n FROM user_objects");
  query.Open();
  EXPECT_EQ(query.FieldByName("n").AsInteger(), 2);
}

// A connected dictionary, script or file, answers reads only.
class ConnectedDictionaryTest : public testing::TestWithParam<bool> {
 protected:
  // The parameter chooses the dictionary. False connects to the script; true connects to dict.db,
  // built by running the same statements straight through SQLite, with the script file left in
  // place but unused.
  void SetUp() override {
    const std::string script = PathText(dir / "dict.sql");
    WriteTextFile(script, kTables);
    session.Server = script;
    if (GetParam()) {
      sqlite3* db = nullptr;
      session.Server = PathText(dir / "dict.db");
      sqlite3_open(session.Server.c_str(), &db);
      // A failing ASSERT ends SetUp here, so Connect is not attempted on a file that failed to
      // build.
      ASSERT_EQ(sqlite3_exec(db, kTables, nullptr, nullptr, nullptr), SQLITE_OK);
      sqlite3_close(db);
    }
    session.Username = "scott";
    session.Connect();
  }

  TempDir dir;
  tarnkit::TTarnSession session;
};

// Each statement must fail with a message containing the stem of authorization wording, and the
// folder must stay unchanged: no new x.db, no changed dict.db, and no extra file from WAL mode.
TEST_P(ConnectedDictionaryTest, WritesAndAttachmentsAreRefused) {
  const TreeSnapshot before = SnapshotTree(dir.path());
  for (const std::string& sql : {"ATTACH DATABASE '" + PathText(dir / "x.db") + "' AS x",
                                 std::string("INSERT INTO all_objects VALUES ('SCOTT', 'P', 'PACKAGE', 'VALID')"),
                                 std::string("CREATE TABLE t(a)"), "VACUUM INTO '" + PathText(dir / "x.db") + "'",
                                 std::string("PRAGMA journal_mode=WAL")}) {
    EXPECT_THAT(QueryError(session, sql), HasSubstr("authoriz")) << sql;
  }
  EXPECT_EQ(SnapshotTree(dir.path()), before);
  // A plain read calling a function still runs after the refusals, so refusing leaves the session
  // usable.
  EXPECT_EQ(QueryError(session, "SELECT upper(object_name) FROM all_objects"), "ran");
}

// CreateUserViews runs again on the open handle for another owner without throwing, and
// user_objects stays readable afterwards, although a CREATE sent through a query is refused.
TEST_P(ConnectedDictionaryTest, UserViewsCanBeMadeAgain) {
  tarnkit::CreateUserViews(session.Handle(), "HR");
  EXPECT_EQ(QueryError(session, "SELECT object_name FROM user_objects"), "ran");
}

// Bool yields false and true, so every TEST_P above runs once against the script and once against
// the file.
INSTANTIATE_TEST_SUITE_P(ScriptAndFile, ConnectedDictionaryTest, testing::Bool());

TEST(DictionaryFile, ViewsOfTheFileMayNotUseUnsafeVirtualTables) {
  // Without the option the view's table does not exist and the expected message could not appear.
  if (!SqliteHas("ENABLE_STMTVTAB")) GTEST_SKIP() << "this SQLite has no sqlite_stmt table";
  TempDir dir;
  tarnkit::TTarnSession session;
  session.Server = PathText(dir / "dict.db");
  session.Username = "scott";
  sqlite3* db = nullptr;
  sqlite3_open(session.Server.c_str(), &db);
  const std::string schema = std::string(kTables) + "CREATE VIEW statements AS SELECT sql FROM sqlite_stmt;";
  ASSERT_EQ(sqlite3_exec(db, schema.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  // Connecting accepts a file whose view reads sqlite_stmt; the refusal comes only when that view
  // is read through the session.
  session.Connect();
  EXPECT_THAT(QueryError(session, "SELECT * FROM statements"), HasSubstr("unsafe use of virtual table"));
}
