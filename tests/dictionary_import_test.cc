/*
 * Tests the import of dictionary views that SQL*Plus spooled as CSV files. ReadExportedDictionary
 * turns a folder of those files into object and argument rows, WriteDictionary stores the rows in
 * an SQLite dictionary, and ExportScript produces the script that spools the files. Fixtures from
 * a classic server and from servers from 18c on are compared through ReaderView, which prints only
 * the columns the argument reader decides by. Other tests build their input in a temporary folder:
 * by editing a copy of a fixture, by spooling SQLite tables with Spool, or by loading CSV files
 * into an in-memory database with ServerOf. The rows that come back are then compared line by
 * line.
 */
#include "wrapsmith/dictionary_import.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <regex>

#include "platform/rtl/ascii.h"
#include "platform/tarnkit/dictionary_db.h"
#include "test_support.h"
#include "wrapsmith/csv_file.h"
#include "wrapsmith/export_script.h"
#include "wrapsmith/import_error.h"
#include "wrapsmith/type_catalog.h"

using testing_support::FixturePath;
using testing_support::PathText;
using testing_support::ReadTextFile;
using testing_support::TempDir;
using testing_support::WriteTextFile;
using wrapsmith::ArgumentRow;
using wrapsmith::EImportError;

namespace {

// Returns the message of the EImportError the import throws, or "no error". The empty schema list
// means every file must carry its own OWNER column; exceptions of any other type fail the test.
std::string ImportError(const std::filesystem::path& folder) {
  try {
    wrapsmith::ReadExportedDictionary(folder, {});
  } catch (const EImportError& e) {
    return e.what();
  }
  return "no error";
}

// Keeps the matching rows in import order, which the views below compare; rows of a subprogram
// with the same name in another package would be kept too.
std::vector<ArgumentRow> RowsOf(const std::vector<ArgumentRow>& rows, const std::string& subprogram) {
  std::vector<ArgumentRow> out;
  for (const ArgumentRow& row : rows) {
    if (row.object_name == subprogram) out.push_back(row);
  }
  return out;
}

// The columns the argument reader decides by; lengths only where they are a string's.
std::string ReaderView(const ArgumentRow& r) {
  // Lengths are printed only for VARCHAR2 and CHAR. For every other type the length field stays
  // empty, which shows as two spaces in a row.
  const bool text = r.data_type == "VARCHAR2" || r.data_type == "CHAR";
  // A missing number prints as "-", so a NULL precision and a zero one stay apart.
  auto number = [](const std::optional<std::int64_t>& v) { return v ? std::to_string(*v) : std::string("-"); };
  // For example, "SEND_ALL: 3 L2 P1 WEIGHT NUMBER IN  8,3 ..": an empty overload after the colon,
  // then the sequence, level, position and the precision,scale. The type's owner, name and subname
  // follow, joined by dots even when all three are empty.
  return r.object_name + ":" + r.overload + " " + std::to_string(r.sequence) + " L" + std::to_string(r.data_level) +
         " P" + std::to_string(r.position) + " " + r.argument_name + " " + r.data_type + " " + r.in_out + " " +
         (text ? number(r.data_length) + "/" + number(r.char_length) : "") + " " + number(r.data_precision) + "," +
         number(r.data_scale) + " " + r.type_owner + "." + r.type_name + "." + r.type_subname;
}

std::vector<std::string> ReaderViews(const std::vector<ArgumentRow>& rows) {
  std::vector<std::string> views;
  for (const ArgumentRow& row : rows) views.push_back(ReaderView(row));
  return views;
}

}  // namespace

TEST(DictionaryImport, ServersFrom18cGiveTheRowsOfAClassicServer) {
  // The 19c fixture's composite arguments have no member rows of their own and are rebuilt from
  // the type views. They must still give the classic server's rows, in the same order.
  const auto classic = wrapsmith::ReadExportedDictionary(FixturePath("import_classic"), {});
  const auto current = wrapsmith::ReadExportedDictionary(FixturePath("import_19c"), {});
  EXPECT_EQ(ReaderViews(current.arguments), ReaderViews(classic.arguments));
  EXPECT_EQ(current.objects.size(), 2u);
}

// Each level down is one more data_level and one more sequence, and every member at each level has
// position 1. The table's element row has no argument name, and the leaf is FIELD1 at level 3.
TEST(DictionaryImport, NestedTypesAreExpandedAsTheReleaseNotesShow) {
  // A record holding an index-by table of records: argument name, type_subname,
  // position, sequence and data_level of each row.
  const auto rows =
      RowsOf(wrapsmith::ReadExportedDictionary(FixturePath("import_19c"), {}).arguments, "NESTED_TYPES_PROC");
  std::vector<std::string> seen;
  for (const ArgumentRow& r : rows) {
    seen.push_back(r.argument_name + "|" + r.type_subname + "|" + std::to_string(r.position) + "|" +
                   std::to_string(r.sequence) + "|" + std::to_string(r.data_level) + "|" + r.data_type + "|" +
                   r.in_out);
  }
  EXPECT_THAT(seen, testing::ElementsAre("PARAM1|LEVEL0RECORD|1|1|0|PL/SQL RECORD|IN",
                                         "FIELD1|LEVEL1COLLECTION|1|2|1|PL/SQL TABLE|IN",
                                         "|LEVEL2RECORD|1|3|2|PL/SQL RECORD|IN", "FIELD1||1|4|3|NUMBER|IN"));
}

// GEO's types are reached only through the types that hold them: the varray's element appears at
// level 4, while the REF row gets no member rows below it.
TEST(DictionaryImport, TypesOfSchemasWithoutArgumentsAreExpandedThroughTheTypesThatHoldThem) {
  // An index-by table of APP's records, whose DEST is an object of GEO, which owns no
  // argument's type; the object holds a varray of GEO and a REF, which has no members.
  // P_STAMP is of an object type of APP.
  const auto rows =
      RowsOf(wrapsmith::ReadExportedDictionary(FixturePath("import_19c_other_schema"), {}).arguments, "SEND_ALL");
  const std::vector<std::string> expected = {
      "SEND_ALL: 1 L0 P1 P_PARCELS PL/SQL TABLE IN  -,- APP.SHIP_PKG.PARCEL_TAB",
      "SEND_ALL: 2 L1 P1  PL/SQL RECORD IN  -,- APP.SHIP_PKG.PARCEL_REC",
      "SEND_ALL: 3 L2 P1 WEIGHT NUMBER IN  8,3 ..",
      "SEND_ALL: 4 L2 P2 DEST OBJECT IN  -,- GEO.POINT_T.",
      "SEND_ALL: 5 L3 P1 LAT NUMBER IN  9,6 ..",
      "SEND_ALL: 6 L3 P2 LON NUMBER IN  9,6 ..",
      "SEND_ALL: 7 L3 P3 TAGS VARRAY IN  -,- GEO.TAG_LIST.",
      "SEND_ALL: 8 L4 P1  VARCHAR2 IN 10/10 -,- ..",
      "SEND_ALL: 9 L3 P4 KEEPER REF IN  -,- GEO.KEEPER_T.",
      "SEND_ALL: 10 L0 P2 P_STAMP OBJECT IN  -,- APP.STAMP_T.",
      "SEND_ALL: 11 L1 P1 CODE VARCHAR2 IN 8/8 -,- ..",
      "SEND_ALL: 12 L1 P2 ISSUED DATE IN  -,- ..",
  };
  EXPECT_EQ(ReaderViews(rows), expected);
}

TEST(DictionaryImport, SubprogramsWithoutArgumentsGetThePlaceholderRow) {
  // A subprogram without arguments still gets one row: sequence 0, level 0, position 1, no name or
  // type, and IN. Its package_name is set so it can be found.
  const auto rows = RowsOf(wrapsmith::ReadExportedDictionary(FixturePath("import_19c"), {}).arguments, "REFRESH");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(ReaderView(rows[0]), "REFRESH: 0 L0 P1   IN  -,- ..");
  EXPECT_EQ(rows[0].package_name, "ORDERS_PKG");
}

TEST(DictionaryImport, BadInputNamesTheFileTheLineAndTheCause) {
  struct Case {
    std::string name;
    std::string fixture;
    std::string file;
    std::string from;  // text replaced in the file; empty: the file is removed
    std::string to;
    std::string error;  // after the folder's path and "/"
  };
  // Each case breaks a copy of a fixture in one place. The line numbers in the messages are lines
  // of that fixture's file, so editing the fixtures moves them.
  const Case cases[] = {
      {"a view file is missing", "import_classic", "all_procedures.csv", "", "", "all_procedures.csv: missing"},
      {"a type view is missing where it is needed", "import_19c", "all_coll_types.csv", "", "",
       "all_coll_types.csv: missing; composite arguments without member rows (servers from 18c on) are rebuilt "
       "from it"},
      {"a required column is missing", "import_classic", "all_arguments.csv", "\"DATA_LEVEL\"", "\"LEVEL\"",
       "all_arguments.csv:1: no column DATA_LEVEL in the header"},
      {"a malformed line", "import_classic", "all_arguments.csv", "\"GET_NAMES\",,1", "\"GET_NAMES,,1",
       "all_arguments.csv:33: text after the closing quote of a field"},
      {"a number that is not one", "import_classic", "all_arguments.csv", "\"SET_AMOUNTS\",,2,1,1",
       "\"SET_AMOUNTS\",,2,x,1", "all_arguments.csv:37: DATA_LEVEL is not a whole number: 'x'"},
      {"two rows of one sequence number", "import_classic", "all_arguments.csv", "\"GET_NAMES\",,2,",
       "\"GET_NAMES\",,1,",
       "all_arguments.csv:34: SEQUENCE 1 of APP.ORDERS_PKG.GET_NAMES appears again (first on "
       "line 33)"},
      {"an argument of a type the views do not describe", "import_19c", "all_arguments.csv", "\"AMOUNT_TAB\"",
       "\"AMOUNT_TABLE\"",
       "all_arguments.csv:7: P_AMOUNTS of SET_AMOUNTS is a PL/SQL TABLE with type APP.ORDERS_PKG.AMOUNT_TABLE, "
       "which the type views do not describe"},
      {"an attribute of a type the views do not describe", "import_19c", "all_plsql_type_attrs.csv",
       "\"APP\",,\"ADDRESS_T\"", "\"APP\",,\"ADDRESS_X\"",
       "all_plsql_type_attrs.csv:4: ADDRESS is of type APP.ADDRESS_X, which the type views do not describe"},
      {"attributes of a type the types view does not list", "import_19c", "all_plsql_types.csv",
       "\"APP\",\"ORDERS_PKG\",\"LEVEL2RECORD\"", "\"APP\",\"ORDERS_PKG\",\"LEVEL3RECORD\"",
       "all_plsql_type_attrs.csv:7: attribute of APP.ORDERS_PKG.LEVEL2RECORD, which all_plsql_types.csv does "
       "not list as a record or object type"},
      {"a record that contains itself", "import_19c", "all_plsql_type_attrs.csv",
       "\"LEVEL2RECORD\",1,\"FIELD1\",,,,\"NUMBER\"",
       "\"LEVEL2RECORD\",1,\"FIELD1\",,\"APP\",\"ORDERS_PKG\",\"LEVEL0RECORD\"",
       "all_plsql_type_attrs.csv:6: type APP.ORDERS_PKG.LEVEL0RECORD contains itself"},
      {"files without an OWNER column and no schema named", "import_classic", "all_objects.csv", "\"OWNER\",",
       "\"OWNER_X\",", "all_objects.csv:1: no column OWNER in the header"},
      {"rows without a header", "import_classic", "all_objects.csv",
       "\"OWNER\",\"OBJECT_NAME\",\"OBJECT_TYPE\",\"STATUS\"\n", "",
       "all_objects.csv:1: no column OWNER in the header"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    // Every case works on a fresh copy, so an edit never carries over into the next case.
    testing_support::CopyTree(FixturePath(c.fixture), dir.path());
    const auto file = dir / c.file;
    if (c.from.empty()) {
      std::filesystem::remove(file);
    } else {
      std::string text = ReadTextFile(file);
      // Only the first occurrence is replaced, and the ASSERT ends the case if the fixture no
      // longer contains the text.
      const auto at = text.find(c.from);
      ASSERT_NE(at, std::string::npos) << c.from;
      text.replace(at, c.from.size(), c.to);
      WriteTextFile(file, text);
    }
    // dir / "" ends with a path separator, so the expected message is the folder path, then the
    // file name, the line and the cause.
    EXPECT_EQ(ImportError(dir.path()), PathText(dir.path() / "") + c.error);
  }
}

TEST(DictionaryImport, AnEmptyArgumentsFileIsAViewWithoutRows) {
  // A package of subprograms without arguments: a server from 18c on lists them only in
  // all_procedures, and SQL*Plus spools nothing at all for all_arguments.
  TempDir dir;
  // A minimal export: one package in all_objects and one subprogram without arguments in
  // all_procedures.
  WriteTextFile(dir / "all_objects.csv",
                "\"OWNER\",\"OBJECT_NAME\",\"OBJECT_TYPE\",\"STATUS\"\n\"APP\",\"JOBS_PKG\","
                "\"PACKAGE\",\"VALID\"\n");
  // SQL*Plus spools nothing for a query without rows, so the file is empty, without even a header,
  // and must not count as missing columns.
  WriteTextFile(dir / "all_arguments.csv", "");
  WriteTextFile(dir / "all_procedures.csv",
                "\"OWNER\",\"OBJECT_NAME\",\"PROCEDURE_NAME\",\"OVERLOAD\",\"OBJECT_TYPE\"\n\"APP\",\"JOBS_PKG\","
                "\"RUN_ALL\",,\"PACKAGE\"\n");
  const auto rows = wrapsmith::ReadExportedDictionary(dir.path(), {});
  ASSERT_EQ(rows.arguments.size(), 1u);
  EXPECT_EQ(ReaderView(rows.arguments[0]), "RUN_ALL: 0 L0 P1   IN  -,- ..");
  // The dictionary has every column, as the export spools them: the reader takes none
  // for absent.
  wrapsmith::WriteDictionary(rows, dir / "jobs.db");
  // The column lists are compared with the sample dictionary's, which is the full set the reader
  // expects.
  const auto sample = tarnkit::OpenDictionary(PathText(testing_support::SampleDictionary()));
  EXPECT_EQ(tarnkit::TableColumns(tarnkit::OpenDictionary(PathText(dir / "jobs.db")).get(), "all_arguments"),
            tarnkit::TableColumns(sample.get(), "all_arguments"));
}

TEST(DictionaryImport, FilesWithoutOwnerBelongToTheNamedSchema) {
  TempDir dir;
  testing_support::CopyTree(FixturePath("import_classic"), dir.path());
  for (const std::string name : {"all_objects.csv", "all_arguments.csv", "all_procedures.csv"}) {
    std::string text;
    std::istringstream in(ReadTextFile(dir / name));
    // Cuts every line, header included, up to its first comma, which removes the leading OWNER
    // column from each file.
    for (std::string line; std::getline(in, line);) text += line.substr(line.find(',') + 1) + "\n";
    WriteTextFile(dir / name, text);
  }
  // The schema named here stands in for the removed column, so the first object and the last
  // argument both belong to SHOP.
  const auto rows = wrapsmith::ReadExportedDictionary(dir.path(), {"SHOP"});
  EXPECT_EQ(rows.objects[0].owner, "SHOP");
  EXPECT_EQ(rows.arguments.back().owner, "SHOP");
}

namespace {

// Runs a query; each row as its columns' SQL literals (quote()), joined by commas.
std::vector<std::string> Rows(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* stmt = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  std::vector<std::string> rows;
  // If preparing failed, stmt stays null: the loop yields no rows, and sqlite3_finalize accepts
  // null.
  while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
    std::string row;
    for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
      const auto* text = sqlite3_column_text(stmt, i);
      // The tests select quote(column), so text arrives already quoted and NULL arrives as the
      // word NULL; a raw NULL also prints as NULL.
      row += (i ? "," : "") + std::string(text ? reinterpret_cast<const char*>(text) : "NULL");
    }
    rows.push_back(row);
  }
  sqlite3_finalize(stmt);
  return rows;
}

// Gives for example "quote(owner), quote(object_name)". Because the list comes from the sample's
// own columns, the same query runs on both databases.
std::string QuotedColumns(sqlite3* db, const std::string& table) {
  std::string list;
  for (const std::string& column : tarnkit::TableColumns(db, table)) {
    list += (list.empty() ? "" : ", ") + std::string("quote(") + column + ")";
  }
  return list;
}

// Writes a query's result as SQL*Plus spools it with SET MARKUP CSV ON: upper-case
// column names, strings quoted, numbers bare, NULL empty.
void Spool(sqlite3* db, const std::string& sql, const std::filesystem::path& file) {
  sqlite3_stmt* stmt = nullptr;
  // Unlike Rows, a failed prepare ends the test here, so stmt is never null below.
  ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  auto quoted = [](std::string text) {
    std::string out = "\"";
    for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
  };
  std::string text;
  for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
    // Column names are written upper-case and quoted, the way the CSV reader expects a header.
    text += (i ? "," : "") + quoted(rtl::UpperCase(sqlite3_column_name(stmt, i)));
  }
  text += "\n";
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
      if (i) text += ",";
      // Integers are written bare and text is quoted with its double quotes doubled. A NULL, or
      // any other type, leaves the field empty, which the CSV reader reads as NULL.
      const int type = sqlite3_column_type(stmt, i);
      const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
      if (type == SQLITE_INTEGER) text += value;
      if (type == SQLITE_TEXT) text += quoted(value);
    }
    text += "\n";
  }
  sqlite3_finalize(stmt);
  WriteTextFile(file, text);
}

}  // namespace

TEST(DictionaryImport, TheSampleExportedAsAClassicServerImportsToTheSameRows) {
  const auto sample = tarnkit::OpenDictionary(PathText(testing_support::SampleDictionary()));
  TempDir dir;
  Spool(sample.get(), "SELECT * FROM all_objects", dir / "all_objects.csv");
  Spool(sample.get(), "SELECT * FROM all_arguments ORDER BY owner, package_name, object_name, overload, sequence",
        dir / "all_arguments.csv");
  // all_procedures is made from the distinct argument rows, with the package as object_name and
  // the subprogram as procedure_name. This is all a classic export gives the import.
  Spool(sample.get(),
        "SELECT DISTINCT owner, package_name object_name, object_name procedure_name, overload, 'PACKAGE' "
        "object_type FROM all_arguments",
        dir / "all_procedures.csv");
  const auto output = dir / "out" / "sample.db";
  // The dictionary goes into its own subfolder so the final check can count what the import left
  // there.
  std::filesystem::create_directory(dir / "out");
  wrapsmith::WriteDictionary(wrapsmith::ReadExportedDictionary(dir.path(), {}), output);

  const auto imported = tarnkit::OpenDictionary(PathText(output));
  for (const std::string table : {"all_objects", "all_arguments"}) {
    SCOPED_TRACE(table);
    EXPECT_EQ(tarnkit::TableColumns(imported.get(), table), tarnkit::TableColumns(sample.get(), table));
    // Sorting by every column position, 1 to n, puts both databases' rows in the same order
    // whatever the import's insertion order.
    std::string order = "1";
    for (std::size_t i = 2; i <= tarnkit::TableColumns(sample.get(), table).size(); ++i)
      order += ", " + std::to_string(i);
    const std::string sql = "SELECT " + QuotedColumns(sample.get(), table) + " FROM " + table + " ORDER BY " + order;
    const auto expected = Rows(sample.get(), sql);
    // This guards against passing on two empty results.
    EXPECT_GT(expected.size(), 30u);
    EXPECT_EQ(Rows(imported.get(), sql), expected);
  }
  // The import must create the same indexes as the sample, compared by name; SQLite's own
  // automatic indexes are left out.
  EXPECT_EQ(Rows(imported.get(),
                 "SELECT name FROM sqlite_master WHERE type = 'index' AND name NOT LIKE 'sqlite%' ORDER BY name"),
            Rows(sample.get(),
                 "SELECT name FROM sqlite_master WHERE type = 'index' AND name NOT LIKE 'sqlite%' ORDER BY name"));
  // Only the dictionary is left in the output folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "out"), {}), 1);
}

TEST(DictionaryImport, TheExportScriptSpoolsTheColumnsTheImportReads) {
  // Each spooled file gets the header its SELECT gives; the import must find every
  // column it needs in them.
  for (const bool all_packages : {false, true}) {
    SCOPED_TRACE(all_packages);
    // Run for both settings, since the two scripts differ in the owner filter.
    const std::string script = wrapsmith::ExportScript(all_packages);
    // The SELECT at the start of a line, after the WITH clause of the type views.
    const std::regex spool(R"(SPOOL (\w+\.csv)\n(?:.*\n)*?(?:&type_views )?SELECT (.*?) FROM )");
    TempDir dir;
    int files = 0;
    for (std::sregex_iterator it(script.begin(), script.end(), spool), end; it != end; ++it, ++files) {
      // Turns a select list such as "owner, type_name" into "\"OWNER\",\"TYPE_NAME\"": upper case,
      // each word quoted, spaces removed. Each file holds only that header line.
      std::string header = rtl::UpperCase((*it)[2].str());
      header = std::regex_replace(header, std::regex(R"(\w+)"), "\"$&\"");
      WriteTextFile(dir / (*it)[1].str(), std::regex_replace(header, std::regex(" "), "") + "\n");
    }
    EXPECT_EQ(files, 9);
    // Header-only files are views without rows, so both readers must accept them as long as every
    // column they require is present.
    EXPECT_NO_THROW(wrapsmith::ReadExportedDictionary(dir.path(), {}));
    EXPECT_NO_THROW(wrapsmith::TypeCatalog::Read(dir.path(), ""));
    // The "owner = USER" filter is present exactly when AllPackages is off.
    EXPECT_EQ(script.find("owner = USER") == std::string::npos, all_packages);
  }
}

namespace {

// A database with one table per CSV file of a folder, named after the file; every value
// is text, NULL for an empty field.
tarnkit::SqliteHandle ServerOf(const std::filesystem::path& folder) {
  // Each fixture folder becomes a fresh in-memory database that lives as long as the returned
  // handle.
  sqlite3* raw = nullptr;
  EXPECT_EQ(sqlite3_open(":memory:", &raw), SQLITE_OK);
  tarnkit::SqliteHandle db(raw);
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::istringstream in(ReadTextFile(entry.path()));
    std::string header;
    std::getline(in, header);
    const std::string table = PathText(entry.path().stem());
    // "\"OWNER\",\"TYPE_NAME\"" becomes OWNER,TYPE_NAME for CREATE TABLE. The columns get no
    // declared type, so SQLite stores the bound text as it is.
    const std::string columns = std::regex_replace(header, std::regex("\""), "");
    // Each column name becomes one ?, giving one placeholder per header column.
    const std::string marks = std::regex_replace(columns, std::regex(R"(\w+)"), "?");
    EXPECT_EQ(sqlite3_exec(raw, ("CREATE TABLE " + table + " (" + columns + ")").c_str(), nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(raw, ("INSERT INTO " + table + " VALUES (" + marks + ")").c_str(), -1, &insert, nullptr);
    const wrapsmith::CsvFile file = wrapsmith::CsvFile::Read(entry.path());
    for (const auto& record : file.records()) {
      for (std::size_t i = 0; i < record.fields.size(); ++i) {
        const std::string& field = record.fields[i];
        // An empty field becomes NULL, so Spool writes it back as an empty field.
        if (field.empty()) {
          sqlite3_bind_null(insert, static_cast<int>(i + 1));
        } else {
          // SQLITE_TRANSIENT makes SQLite copy the text, since field belongs to the parsed file.
          sqlite3_bind_text(insert, static_cast<int>(i + 1), field.c_str(), -1, SQLITE_TRANSIENT);
        }
      }
      EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
      // Reset lets the statement be used for the next record. Every parameter is bound again
      // because each record has as many fields as the header.
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
  }
  return db;
}

// The type view queries of an export script by the file each spools, as a server
// that has the views runs them.
std::vector<std::pair<std::string, std::string>> TypeViewQueries(const std::string& script) {
  // Only lines that start with the type_views prefix are taken. A "SPOOL name" line opens a new
  // query for that file, and "SPOOL OFF" is skipped.
  const std::string prefix = "&type_views ";
  std::vector<std::pair<std::string, std::string>> queries;
  std::istringstream in(script);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(prefix, 0) != 0) continue;
    line.erase(0, prefix.size());
    if (line.rfind("SPOOL ", 0) == 0) {
      if (line != "SPOOL OFF") queries.emplace_back(line.substr(6), "");
    } else {
      // Appends the line to the last opened query without its closing semicolon. This needs a
      // SPOOL line before any query line, otherwise back() has no query to extend.
      queries.back().second += (line.back() == ';' ? line.substr(0, line.size() - 1) : line) + "\n";
    }
  }
  return queries;
}

std::vector<std::vector<std::string>> RecordsOf(const std::filesystem::path& file) {
  std::vector<std::vector<std::string>> records;
  const wrapsmith::CsvFile csv = wrapsmith::CsvFile::Read(file);
  for (const auto& record : csv.records()) records.push_back(record.fields);
  return records;
}

}  // namespace

// Every type in kUnreached is reachable by name alone, never through an argument of APP, so none
// of them may appear in the spooled files.
TEST(DictionaryImport, TheExportSpoolsTheTypesTheArgumentsReachAndNoOthers) {
  // Each spool set's rows on a server that also has types no argument of APP reaches: a
  // record of APP's package and one of another package with the name of a used one,
  // both holding GEO.PLACE_T; a schema type of APP with the name of a package record;
  // the object behind a REF; and the type of another schema's argument. The export
  // must spool the set's type views again.
  constexpr const char* kUnreached = R"(
      INSERT INTO all_plsql_types (owner, package_name, type_name, typecode) VALUES
        ('APP', 'SHIP_PKG', 'SPARE_REC', 'PL/SQL RECORD'), ('APP', 'OTHER_PKG', 'PARCEL_REC', 'PL/SQL RECORD');
      INSERT INTO all_plsql_type_attrs (owner, package_name, type_name, attr_no, attr_name, attr_type_owner,
                                        attr_type_name) VALUES
        ('APP', 'SHIP_PKG', 'SPARE_REC', '1', 'SPOT', 'GEO', 'PLACE_T'),
        ('APP', 'OTHER_PKG', 'PARCEL_REC', '1', 'SPOT', 'GEO', 'PLACE_T');
      INSERT INTO all_types (owner, type_name, typecode) VALUES
        ('GEO', 'PLACE_T', 'OBJECT'), ('GEO', 'KEEPER_T', 'OBJECT'), ('APP', 'PARCEL_REC', 'OBJECT'),
        ('OTHER', 'NAME_LIST', 'COLLECTION');
      INSERT INTO all_type_attrs (owner, type_name, attr_no, attr_name, attr_type_name) VALUES
        ('GEO', 'PLACE_T', '1', 'NAME', 'VARCHAR2'), ('GEO', 'KEEPER_T', '1', 'NAME', 'VARCHAR2'),
        ('APP', 'PARCEL_REC', '1', 'ID', 'NUMBER');
      INSERT INTO all_coll_types (owner, type_name, coll_type, elem_type_name) VALUES
        ('OTHER', 'NAME_LIST', 'TABLE', 'VARCHAR2');
      INSERT INTO all_arguments (owner, package_name, object_name, sequence, data_level, position, argument_name,
                                 data_type, in_out, type_owner, type_name) VALUES
        ('OTHER', 'X_PKG', 'RUN', '1', '0', '1', 'P_NAMES', 'TABLE', 'IN', 'OTHER', 'NAME_LIST');
    )";
  const auto queries = TypeViewQueries(wrapsmith::ExportScript(false));
  // Six type view files are spooled; the loop below checks each of them.
  ASSERT_EQ(queries.size(), 6u);
  for (const std::string fixture : {"import_19c_other_schema", "import_19c"}) {
    // Each fixture gets its own server, so the extra rows never carry over from one fixture to the
    // next.
    const auto server = ServerOf(FixturePath(fixture));
    ASSERT_EQ(sqlite3_exec(server.get(), kUnreached, nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(server.get());
    TempDir dir;
    for (const auto& [file, query] : queries) {
      SCOPED_TRACE(fixture + "/" + file);
      // USER is replaced with 'APP', the schema the fixtures were exported from. The \b keeps
      // longer words that contain USER unchanged.
      Spool(server.get(), std::regex_replace(query, std::regex(R"(\bUSER\b)"), "'APP'"), dir / file);
      // The fixture's own file is the expected result, so any row taken from kUnreached makes the
      // records differ.
      EXPECT_EQ(RecordsOf(dir / file), RecordsOf(FixturePath(fixture) / file));
    }
  }
}
