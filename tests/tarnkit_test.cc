/*
 * Runs SQL against sample dictionary files through TTarnSession and TTarnQuery, checking rows,
 * fields, parameters and error texts. The session's Server names either a SQL script or an SQLite
 * database file; user_ views show only the logged-in schema, and all_ views show every owner.
 * SampleDictionaryTest connects as the sample login before each test and shares one query bound to
 * that session, while the free tests build their own sessions on other fixture files. Rows reduces
 * a query to joined strings and ConnectError reduces a connect to its message, so cases compare
 * plain text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/rtl/file_io.h"
#include "platform/tarnkit/tarn_error.h"
#include "platform/tarnkit/tarn_query.h"
#include "platform/tarnkit/tarn_session.h"
#include "test_support.h"

using testing::HasSubstr;
using testing_support::FixturePath;
using testing_support::PathText;
using testing_support::SampleDictionary;
using testing_support::TempDir;

namespace {

// Connect reads these three fields, so they are set first; it throws ETarnError on failure.
void ConnectTo(tarnkit::TTarnSession& session, const std::string& server, const std::string& user,
               const std::string& password) {
  session.Server = server;
  session.Username = user;
  session.Password = password;
  session.Connect();
}

// Every row of the query's named columns, joined with "|".
std::vector<std::string> Rows(tarnkit::TTarnQuery& query, const std::vector<std::string>& columns) {
  std::vector<std::string> rows;
  // Open starts again at the first row, so each call reruns the query from the top; an empty
  // result gives an empty vector.
  for (query.Open(); !query.Eof(); query.Next()) {
    std::string row;
    // Values are joined with '|', so a NULL or empty value leaves nothing between the bars, as in
    // '0||PL/SQL RECORD|OUT'.
    for (const auto& c : columns) row += (row.empty() ? "" : "|") + query.FieldByName(c).AsString();
    rows.push_back(row);
  }
  return rows;
}

// Returns 'connected' on success, or else the error text; a failed connect must also leave the
// session disconnected.
std::string ConnectError(const std::string& server, const std::string& user, const std::string& password) {
  tarnkit::TTarnSession session;
  try {
    ConnectTo(session, server, user, password);
  } catch (const tarnkit::ETarnError& e) {
    EXPECT_FALSE(session.Connected());
    return e.what();
  }
  return "connected";
}

class SampleDictionaryTest : public testing::Test {
 protected:
  void SetUp() override { ConnectTo(session, PathText(SampleDictionary()), "scott", "tiger"); }
  tarnkit::TTarnSession session;
  // The query is built after the session and holds a pointer to it; SetUp then connects that
  // session.
  tarnkit::TTarnQuery query{&session};
};

}  // namespace

TEST_F(SampleDictionaryTest, UserPackageListHasNoOwnerColumnAndIsSortedByName) {
  query.SetSQL("SELECT object_name, status FROM user_objects WHERE object_type = 'PACKAGE' ORDER BY object_name");
  EXPECT_THAT(
      Rows(query, {"object_name", "status"}),
      testing::ElementsAre("BROKEN_PKG|INVALID", "DATE_TIME|VALID", "DEPT_PKG|VALID", "EMP_PKG|VALID", "LINE_PKG|VALID",
                           "LOB_PKG|VALID", "NAMING_PKG|VALID", "OBJ_PKG|VALID", "ORDER_PKG|VALID", "TYPES_PKG|VALID"));
  // SELECT * still gives no owner column in a user_ view, and field lookup ignores case.
  query.SetSQL("SELECT * FROM user_objects");
  query.Open();
  EXPECT_EQ(query.FindField("owner"), nullptr);
  EXPECT_NE(query.FindField("OBJECT_NAME"), nullptr);
}

TEST_F(SampleDictionaryTest, AllPackagesComeSortedByOwnerThenName) {
  query.SetSQL(
      "SELECT owner, object_name, status FROM all_objects WHERE object_type = 'PACKAGE' ORDER BY owner, object_name");
  const auto rows = Rows(query, {"owner", "object_name"});
  // There are 12 packages across owners; HR's two come before SCOTT's because owner sorts first.
  ASSERT_EQ(rows.size(), 12u);
  EXPECT_EQ(rows[0], "HR|HR_PKG");
  EXPECT_EQ(rows[1], "HR|PAYROLL_ADMINISTRATION_PKG");
  EXPECT_EQ(rows[2], "SCOTT|BROKEN_PKG");
}

TEST_F(SampleDictionaryTest, SubprogramListShowsOverloads) {
  query.SetSQL(
      "SELECT DISTINCT object_name proc_name, overload FROM user_arguments WHERE package_name = :packagename AND "
      "package_name <> object_name");
  // The ':packagename' placeholder is bound by name before Rows opens the query.
  query.ParamByName("packagename").SetAsString("EMP_PKG");
  const auto rows = Rows(query, {"proc_name", "overload"});
  // A NULL overload joins as an empty field, as in 'GET_NAME|', while overloaded subprograms show
  // their numbers.
  EXPECT_THAT(rows, testing::IsSupersetOf({"GET_NAME|", "GET_EMP|1", "GET_EMP|2", "REFRESH|"}));
  query.Open();
  // A NULL field reports IsNull and reads 0 as an integer.
  EXPECT_TRUE(query.FieldByName("overload").IsNull());
  EXPECT_EQ(query.FieldByName("overload").AsInteger(), 0);
}

TEST_F(SampleDictionaryTest, ArgumentQueryReturnsRowsInSequenceOrder) {
  query.SetSQL(
      "SELECT * FROM user_arguments WHERE package_name = :packagename AND overload = :overload AND object_name = "
      ":objectname ORDER BY sequence");
  query.ParamByName("packagename").SetAsString("EMP_PKG");
  query.ParamByName("objectname").SetAsString("GET_EMP");
  query.ParamByName("overload").SetAsInteger(2);
  EXPECT_THAT(Rows(query, {"data_level", "argument_name", "data_type", "in_out"}),
              testing::ElementsAre("0||PL/SQL RECORD|OUT", "1|ID|NUMBER|OUT", "1|NAME|VARCHAR2|OUT",
                                   "1|HIRED|TIMESTAMP|OUT", "1|DOC|CLOB|OUT", "0|P_NAME|VARCHAR2|IN"));
  query.Open();
  EXPECT_EQ(query.FieldByName("data_precision").AsInteger(), 0);  // NULL reads as 0
  EXPECT_EQ(query.FieldByName("argument_name").AsString(), "");
  EXPECT_EQ(query.FindField("owner"), nullptr);
}

TEST_F(SampleDictionaryTest, AllArgumentsMatchOwnerQualifiedPackageNames) {
  query.SetSQL(
      "SELECT data_level, data_type, in_out FROM all_arguments WHERE owner || '.' || package_name = :packagename "
      "AND overload IS NULL AND object_name = :objectname ORDER BY sequence");
  // 'PackageName' binds to ':packagename', so parameter names ignore case.
  query.ParamByName("PackageName").SetAsString("HR.PAYROLL_ADMINISTRATION_PKG");
  query.ParamByName("objectname").SetAsString("LAST_RUN");
  EXPECT_THAT(Rows(query, {"data_level", "data_type", "in_out"}), testing::ElementsAre("0|DATE|OUT"));
}

TEST_F(SampleDictionaryTest, UserViewsHideOtherSchemas) {
  query.SetSQL("SELECT count(*) AS n FROM user_arguments WHERE package_name = 'HR_PKG'");
  query.Open();
  // HR_PKG belongs to HR, so this session's user view counts none of its arguments.
  EXPECT_EQ(query.FieldByName("n").AsInteger(), 0);
}

TEST_F(SampleDictionaryTest, MissingFieldsAndParametersAreReported) {
  query.SetSQL("SELECT object_name FROM user_objects");
  query.Open();
  EXPECT_EQ(query.FindField("status"), nullptr);
  // FindField returns null for a missing column but FieldByName throws, as does ParamByName for a
  // name the SQL does not hold.
  EXPECT_THROW(query.FieldByName("status"), tarnkit::ETarnError);
  EXPECT_THROW(query.ParamByName("packagename"), tarnkit::ETarnError);
}

TEST_F(SampleDictionaryTest, SqlErrorsReadLikeTheServers) {
  const std::pair<const char*, const char*> cases[] = {
      {"SELECT * FROM dba_users", "ORA-00942: table or view does not exist"},
      {"SELECT owner FROM user_objects", "ORA-00904: \"OWNER\": invalid identifier"},
      {"SELEKT 1", "ORA-00900: invalid SQL statement"},
  };
  // Each error must carry the ORA- text and the dictionary's path.
  for (const auto& [sql, message] : cases) {
    query.SetSQL(sql);
    try {
      query.Open();
      // Reached only if Open did not throw.
      ADD_FAILURE() << sql;
    } catch (const tarnkit::ETarnError& e) {
      EXPECT_THAT(e.what(), HasSubstr(message));
      EXPECT_THAT(e.what(), HasSubstr(PathText(SampleDictionary())));
    }
  }
}

TEST_F(SampleDictionaryTest, QueryNeedsAConnectedSession) {
  session.Disconnect();
  query.SetSQL("SELECT 1");
  // After Disconnect, opening the query throws instead of running.
  EXPECT_THROW(query.Open(), tarnkit::ETarnError);
}

TEST(Dictionary, LoginsAreChecked) {
  const std::string sample = PathText(SampleDictionary());
  // User names are trimmed and their case ignored while passwords keep theirs; a double-quoted
  // name keeps its case and so fails, and an empty login is denied.
  EXPECT_EQ(ConnectError(sample, " Scott ", "tiger"), "connected");
  EXPECT_EQ(ConnectError(sample, "hr", "hr"), "connected");
  const char* denied = "ORA-01017: invalid username/password; logon denied";
  EXPECT_EQ(ConnectError(sample, "scott", "TIGER"), denied);
  EXPECT_EQ(ConnectError(sample, "nobody", "tiger"), denied);
  EXPECT_EQ(ConnectError(sample, "\"scott\"", "tiger"), denied);  // quoted: the case is kept
  EXPECT_EQ(ConnectError(sample, "", ""), denied);
}

TEST(Dictionary, WithoutLoginsAnyPasswordOfAKnownSchemaConnects) {
  const std::string old = PathText(FixturePath("dictionary_old_server.sql"));
  // A dictionary without logins takes any password for a schema it knows but still denies an
  // unknown schema.
  EXPECT_EQ(ConnectError(old, "oldie", "anything"), "connected");
  EXPECT_EQ(ConnectError(old, "stranger", "anything"), "ORA-01017: invalid username/password; logon denied");
}

TEST(Dictionary, AbsentOptionalColumnsAreAbsentFromTheUserView) {
  tarnkit::TTarnSession session;
  ConnectTo(session, PathText(FixturePath("dictionary_old_server.sql")), "oldie", "");
  tarnkit::TTarnQuery query(&session);
  query.SetSQL("SELECT * FROM user_arguments WHERE package_name = :packagename ORDER BY sequence");
  query.ParamByName("packagename").SetAsString("CODES_PKG");
  query.Open();
  ASSERT_FALSE(query.Eof());
  // Columns the older dictionary lacks are absent from the view rather than returned as NULL.
  EXPECT_EQ(query.FindField("char_length"), nullptr);
  EXPECT_EQ(query.FindField("type_name"), nullptr);
  EXPECT_EQ(query.FieldByName("data_length").AsInteger(), 40);
}

TEST(Dictionary, UserNameWithQuotesAndBlanksIsQuotedInTheViews) {
  tarnkit::TTarnSession session;
  // The double quotes keep the name's case and blank; SchemaName gives it without them.
  ConnectTo(session, PathText(FixturePath("dictionary_quoted_user.sql")), "\"o'brien app\"", "");
  EXPECT_EQ(session.SchemaName(), "o'brien app");
  tarnkit::TTarnQuery query(&session);
  query.SetSQL("SELECT object_name FROM user_objects");
  EXPECT_THAT(Rows(query, {"object_name"}), testing::ElementsAre("TOOLS_PKG"));
}

TEST(Dictionary, SqliteDatabaseFileConnects) {
  TempDir dir;
  const std::string db_path = PathText(dir / "dict.db");
  sqlite3* db = nullptr;
  // Runs the sample script into a new SQLite file, so the session opens a database file rather
  // than a script.
  sqlite3_open(db_path.c_str(), &db);
  const std::string script = testing_support::ReadTextFile(SampleDictionary());
  ASSERT_EQ(sqlite3_exec(db, script.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);

  tarnkit::TTarnSession session;
  // Logged in as hr, the view shows only HR's two packages.
  ConnectTo(session, db_path, "hr", "hr");
  tarnkit::TTarnQuery query(&session);
  query.SetSQL("SELECT object_name FROM user_objects WHERE object_type = 'PACKAGE' ORDER BY object_name");
  EXPECT_THAT(Rows(query, {"object_name"}), testing::ElementsAre("HR_PKG", "PAYROLL_ADMINISTRATION_PKG"));
}

TEST(Dictionary, BadFilesNameTheFileAndTheCause) {
  TempDir dir;
  testing_support::WriteTextFile(dir / "notes.txt", "these are not the tables you are looking for");
  // A file with the SQLite header but filler after it must fail as not a database.
  testing_support::WriteTextFile(dir / "corrupt.db", std::string("SQLite format 3\0", 16) + std::string(2000, 'x'));
  const std::string without_arguments = PathText(FixturePath("dictionary_without_arguments.sql"));
  const std::pair<std::string, std::string> cases[] = {
      {PathText(dir / "missing.sql"), "No such file or directory"},
      {PathText(dir.path()), "Is a directory"},
      {PathText(dir / "notes.txt"),
       PathText(dir / "notes.txt") + ":1: not a dictionary database, and not a script that loads: near \"these\""},
      {PathText(dir / "corrupt.db"), "not a database"},
      {without_arguments, "not a dictionary: it has no table all_arguments"},
  };
  // Every bad file gives ORA-12154 along with the file's path and its own cause.
  for (const auto& [file, cause] : cases) {
    const std::string message = ConnectError(file, "scott", "tiger");
    EXPECT_THAT(message, HasSubstr("ORA-12154")) << file;
    EXPECT_THAT(message, HasSubstr(file));
    EXPECT_THAT(message, HasSubstr(cause));
  }
}
