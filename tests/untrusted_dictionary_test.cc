// A dictionary from someone else cannot make wrapsmith write files, and data being
// imported cannot change what the import writes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/tarnkit/dictionary_db.h"
#include "test_support.h"
#include "wrapsmith/dictionary_import.h"

using testing_support::PathText;
using testing_support::SnapshotTree;
using testing_support::TempDir;
using testing_support::TreeSnapshot;

namespace {

// The rows of a query, columns joined with "|".
std::vector<std::string> Rows(sqlite3* db, const std::string& sql) {
  std::vector<std::string> rows;
  sqlite3_stmt* stmt = nullptr;
  // A failed prepare is recorded without returning; the loop below then reads no rows.
  EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    std::string row;
    for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
      const auto* text = sqlite3_column_text(stmt, i);
      // SQL NULL shows as the word NULL, keeping it apart from empty text in the joined row.
      row += (i ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "NULL");
    }
    rows.push_back(row);
  }
  sqlite3_finalize(stmt);
  return rows;
}

}  // namespace

TEST(UntrustedDictionary, ListRefusesAScriptThatAttachesAFileAndWritesNothing) {
  TempDir dir;
  testing_support::WriteTextFile(dir / "evil.sql",
                                 "CREATE TABLE all_objects (owner, object_name, object_type, status);\n"
                                 "ATTACH DATABASE 'x.db' AS x; CREATE TABLE x.t(a);\n");
  // Taken before the run, so the comparison afterwards shows that no x.db was made and no file in
  // the folder changed.
  const TreeSnapshot before = SnapshotTree(dir.path());
  const os::TProcessResult run =
      testing_support::RunProgram({WRAPSMITH_BINARY, "list", "--dictionary", "evil.sql", "--user", "x"}, dir.path());
  // The refusal surfaces as a connect failure whose message names the script's second line, where
  // ATTACH stands.
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.errors,
            "wrapsmith: cannot connect to 'evil.sql' as x: ORA-12154: TNS:could not resolve the connect identifier "
            "specified (evil.sql:2: ATTACH is not allowed in a dictionary script)\n");
  EXPECT_EQ(SnapshotTree(dir.path()), before);
}

TEST(UntrustedDictionary, ImportedValuesAreStoredAsTheyAre) {
  TempDir dir;
  // A value shaped like SQL that closes a quote and attaches a database; stored as a name, it must
  // come back verbatim and not be run.
  const std::string sql = "x'); ATTACH DATABASE 'evil.db' AS e; CREATE TABLE e.t(a); --";
  wrapsmith::DictionaryRows rows;
  rows.objects = {{"SCOTT", sql, "PACKAGE", "VALID\"); DROP TABLE all_objects; --"}};
  wrapsmith::ArgumentRow argument;
  argument.owner = "SCOTT";
  argument.package_name = sql;
  argument.object_name = "GET'";
  argument.argument_name = "P_\"NAME";
  argument.type_name = "');";
  rows.arguments = {argument};
  wrapsmith::WriteDictionary(rows, dir / "dict.db");

  // Only dict.db exists afterwards, so nothing named evil.db was created.
  EXPECT_EQ(SnapshotTree(dir.path()).size(), 1u);
  const tarnkit::SqliteHandle db = tarnkit::OpenDictionary(PathText(dir / "dict.db"));
  // Each column, quotes and semicolons included, reads back exactly as written.
  EXPECT_THAT(Rows(db.get(), "SELECT * FROM all_objects"),
              testing::ElementsAre("SCOTT|" + sql + "|PACKAGE|VALID\"); DROP TABLE all_objects; --"));
  EXPECT_THAT(Rows(db.get(), "SELECT package_name, object_name, argument_name, type_name FROM all_arguments"),
              testing::ElementsAre(sql + "|GET'|P_\"NAME|');"));
}
