#include "wrapsmith/csv_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "wrapsmith/import_error.h"

using wrapsmith::CsvFile;
using wrapsmith::EImportError;

namespace {

struct Parsed {
  std::vector<int> lines;
  std::vector<std::vector<std::string>> fields;
};

Parsed Parse(const std::string& text) {
  const CsvFile file = CsvFile::Parse(text, "t.csv");
  Parsed parsed;
  for (const auto& record : file.records()) {
    parsed.lines.push_back(record.line);
    parsed.fields.push_back(record.fields);
  }
  return parsed;
}

std::string ErrorOf(const std::string& text) {
  try {
    Parse(text);
  } catch (const EImportError& e) {
    return e.what();
  }
  return "no error";
}

}  // namespace

TEST(CsvFile, ReadsWhatSqlPlusSpools) {
  struct Case {
    std::string text;
    std::vector<int> lines;
    std::vector<std::vector<std::string>> fields;
  };
  const Case cases[] = {
      {"\"A\",\"B\"\n\"x\",1\n", {2}, {{"x", "1"}}},
      // Quotes doubled, separators and line ends inside quotes; the next record's line.
      {"\"A\",\"B\"\n\"O'NEIL \"\"Q\"\"\",\"a,b\nc\"\n\"y\",\n", {2, 4}, {{"O'NEIL \"Q\"", "a,b\nc"}, {"y", ""}}},
      // Empty fields, quoted or not, are NULL alike.
      {"\"A\",\"B\",\"C\"\n,\"\",3\n", {2}, {{"", "", "3"}}},
      // Carriage returns, a byte-order mark, blank lines and a header repeated at a page
      // break are passed over; no line end after the last record.
      {"\xEF\xBB\xBF\"A\",\"B\"\r\n\r\n1,2\r\n\"A\",\"B\"\r\n3,4", {3, 5}, {{"1", "2"}, {"3", "4"}}},
      // The row count of SET FEEDBACK ON at the end, with blank lines around it.
      {"\"A\"\n1\n\n1 row selected.\n\n", {2}, {{"1"}}},
      {"\"A\"\n1\n2\n\n2 rows selected.", {2, 3}, {{"1"}, {"2"}}},
      {"\"A\"\r\n1\r\n\r\n1 row selected.\r\n", {2}, {{"1"}}},
      {"\"A\"\nno rows selected\n", {}, {}},
      // A value that reads like a row count is a value.
      {"\"A\"\n\"no rows selected\"\n", {2}, {{"no rows selected"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Parsed parsed = Parse(c.text);
    EXPECT_EQ(parsed.lines, c.lines);
    EXPECT_EQ(parsed.fields, c.fields);
  }
}

TEST(CsvFile, MalformedLinesNameTheFileAndLine) {
  struct Case {
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      // A row count is taken only at the end of the file.
      {"\"A\",\"B\"\n1,2\n\n1 row selected.\n3,4\n", "t.csv:4: 1 fields where the header has 2"},
      {"\"A\",\"B\"\n1,2\n\"open,2\n3,4\n", "t.csv:3: a quoted field is not closed"},
      {"\"A\"\n\"x\"y\n", "t.csv:2: text after the closing quote of a field"},
      {"\"A\",\"B\"\n1,2\n1,2,3\n", "t.csv:3: 3 fields where the header has 2"},
      {"\"A\",\"B\"\n1\n", "t.csv:2: 1 fields where the header has 2"},
      {"\"A\"\nab\"c\n", "t.csv:2: a double quote inside a field that does not begin with one"},
      {"\"A\",\"a\"\n", "t.csv:1: column A appears twice in the header"},
      {"\"A\",,\"B\"\n", "t.csv:1: a column without a name in the header"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ErrorOf(c.text), c.error);
  }
}

TEST(CsvFile, AViewWithoutRowsHasNoHeaderAndNoColumnIsMissing) {
  // SQL*Plus spools nothing for a query without rows, not even the header.
  for (const std::string text :
       {"", "\n\n", " \r\n\r\n", "\xEF\xBB\xBF", "no rows selected\n", "\nno rows selected\n\n"}) {
    SCOPED_TRACE(text);
    const CsvFile file = CsvFile::Parse(text, "t.csv");
    EXPECT_FALSE(file.HasHeader());
    EXPECT_TRUE(file.records().empty());
    EXPECT_EQ(file.Require("OWNER"), -1);
  }
}

TEST(CsvFile, NumbersAndColumns) {
  const CsvFile file = CsvFile::Parse("\"SEQUENCE\",\"NAME\"\n12,\"x\"\n,\"y\"\n1.5,\"z\"\n", "t.csv");
  const int sequence = file.Require("sequence");
  EXPECT_EQ(file.Number(file.records()[0], sequence), 12);
  EXPECT_EQ(file.Number(file.records()[1], sequence), std::nullopt);
  EXPECT_THROW(
      {
        try {
          file.RequiredNumber(file.records()[1], sequence);
        } catch (const EImportError& e) {
          EXPECT_STREQ(e.what(), "t.csv:3: SEQUENCE is empty");
          throw;
        }
      },
      EImportError);
  try {
    file.Number(file.records()[2], sequence);
    ADD_FAILURE() << "1.5 read as a whole number";
  } catch (const EImportError& e) {
    EXPECT_STREQ(e.what(), "t.csv:4: SEQUENCE is not a whole number: '1.5'");
  }
  try {
    file.Require("DATA_LEVEL");
    ADD_FAILURE() << "a missing column was found";
  } catch (const EImportError& e) {
    EXPECT_STREQ(e.what(), "t.csv:1: no column DATA_LEVEL in the header");
  }
}
