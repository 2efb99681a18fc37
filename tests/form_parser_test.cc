/*
 * Exercises TTarnFormParser, which parses one object block of form text and rebuilds it under a
 * new class name. The fixture registers the target classes, answers database references through
 * OnDatabaseRef, and wraps Parse and GetObjectText in Rebuild, which indents the result as in a
 * form. Properties that cannot be carried over are left out of the text but kept in
 * parser.Properties with their dropped flag, so tests check both the text and that list. A failed
 * parse leaves no properties behind.
 */
#include "shiftwell/form_parser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/rtl/class_registry.h"
#include "platform/tarnkit/component_classes.h"

using shiftwell::TTarnFormParser;

namespace {

class FormParserTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"TTarnSession", "TTarnQuery", "TTarnTable"}) tarnkit::RegisterComponentClass(name);
    // The parser asks only about DatabaseName values. MYDB becomes a reference to Form1.Database1;
    // any other value leaves ref untouched, and the property is then dropped, as OTHER is below.
    parser.OnDatabaseRef = [](const std::string& prop, const std::string& value, std::string& ref) {
      EXPECT_EQ(prop, "DatabaseName");
      if (value == "MYDB") ref = "Form1.Database1";
    };
  }

  // The rebuilt lines of the object at the start of `text`, its header indented by
  // `level` steps as in a form, or "(no match)".
  std::string Rebuild(const std::string& text, const std::string& new_class, int level = 1) {
    parser.NewClassName = new_class;
    // Parse takes a 1-based position in text and returns false when no object can be read from
    // there.
    int pos = 1;
    if (!parser.Parse(text, "<object>", pos)) return "(no match)";
    // GetObjectText receives the indent and line break to use, but its first line has no indent
    // and its last no line break, so both are added here. For example, level 1 gives "  object
    // Query1: TTarnQuery\r\n" through "  end\r\n".
    const std::string indent(2 * static_cast<std::size_t>(level), ' ');
    return indent + parser.GetObjectText({indent, "\r\n"}) + "\r\n";
  }

  TTarnFormParser parser;
};

}  // namespace

TEST_F(FormParserTest, QueryBecomesATarnkitQueryWithItsSession) {
  const std::string text =
      "object Query1: TQuery\r\n"
      "    DatabaseName = 'MYDB'\r\n"
      "    SQL.Strings = (\r\n"
      "      'select 1')\r\n"
      "    Left = 8\r\n"
      "  end\r\n";
  // DatabaseName 'MYDB' becomes an unquoted Session reference in the same place, and the other
  // properties keep their order and text.
  EXPECT_EQ(Rebuild(text, "TTarnQuery"),
            "  object Query1: TTarnQuery\r\n"
            "    Session = Form1.Database1\r\n"
            "    SQL.Strings = (\r\n"
            "      'select 1')\r\n"
            "    Left = 8\r\n"
            "  end\r\n");
}

TEST_F(FormParserTest, DatabaseTakesItsConnectionParameters) {
  const std::string text =
      "object Database1: TDatabase\r\n"
      "  AliasName = 'STOCK'\r\n"
      "  DatabaseName = 'MYDB'\r\n"
      "  LoginPrompt = False\r\n"
      "  Params.Strings = (\r\n"
      "    'USER NAME=scott'\r\n"
      "    'PASSWORD=tiger'\r\n"
      "    'SQLPASSTHRU MODE=SHARED AUTOCOMMIT'\r\n"
      "    'SERVER NAME=')\r\n"
      "  Left = 24\r\n"
      "end\r\n";
  // USER NAME and PASSWORD become Username and Password in the place of Params.Strings.
  // DatabaseName and the empty SERVER NAME leave no line at all.
  EXPECT_EQ(Rebuild(text, "TTarnSession", 0),
            "object Database1: TTarnSession\r\n"
            "  LoginPrompt = False\r\n"
            "  Username = 'scott'\r\n"
            "  Password = 'tiger'\r\n"
            "  Left = 24\r\n"
            "end\r\n");
  // What no property takes is reported: the alias, and the parameters but the three.
  std::vector<std::string> dropped;
  // Each dropped property keeps its name and value lines; for Params only the parameter that found
  // no property remains in it.
  for (const auto& property : parser.Properties) {
    if (property.dropped) dropped.push_back(property.name + " = " + property.lines.front());
  }
  EXPECT_THAT(dropped,
              testing::ElementsAre("AliasName = 'STOCK'", "Params.Strings = ('SQLPASSTHRU MODE=SHARED AUTOCOMMIT')"));
}

// Parameter values keep their form text: character codes, quotes and joined parts.
TEST_F(FormParserTest, ConnectionParametersKeepTheirStringText) {
  // The value after the equals sign is copied as form text: a character code suffix, a doubled
  // quote, an empty quoted part before a code, and a joined string moved onto one line. The last
  // item has no equals sign inside its quotes, so no Username line comes from it.
  const std::pair<const char*, const char*> cases[] = {
      {"'USER NAME=scot'#0", "  Username = 'scot'#0\r\n"},
      {"'USER NAME=o''brien'", "  Username = 'o''brien'\r\n"},
      {"'USER NAME='#9'x'", "  Username = ''#9'x'\r\n"},
      {"'USER NAME=aaaa' +\r\n    'bbbb'", "  Username = 'aaaa' + 'bbbb'\r\n"},
      {"'USER NAME'#61'x'", ""},
  };
  for (const auto& [item, expected] : cases) {
    SCOPED_TRACE(item);
    const std::string text =
        std::string("object Database1: TDatabase\r\n  Params.Strings = (\r\n    ") + item + ")\r\nend\r\n";
    EXPECT_EQ(Rebuild(text, "TTarnSession", 0),
              std::string("object Database1: TTarnSession\r\n") + expected + "end\r\n");
  }
}

TEST_F(FormParserTest, NestedObjectsAndValueKindsAreCarriedOver) {
  const std::string text =
      "object Items: TTable\r\n"
      "    DatabaseName = 'OTHER'\r\n"
      "    TableName = 'ITEMS'\r\n"
      "    Filtered = True\r\n"
      "    Tag = -12\r\n"
      "    FieldOptions = [foA, foB]\r\n"
      "    IndexDefs = <\r\n"
      "      item\r\n"
      "        Name = 'PK'\r\n"
      "      end>\r\n"
      "    Constraints = <\r\n"
      "      item\r\n"
      "        CustomConstraint = 'x > 0'\r\n"
      "      end>\r\n"
      "    Blob = {\r\n"
      "      0A0B}\r\n"
      "    Filter = \r\n"
      "      'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa' +\r\n"
      "      'bbb'\r\n"
      "    OnCalcFields = ItemsCalcFields\r\n"
      "    object ItemsID: TIntegerField\r\n"
      "      FieldName = 'ID'\r\n"
      "    end\r\n"
      "    inherited ItemsName: TStringField\r\n"
      "    end\r\n"
      "  end\r\n";
  // Dropped here: DatabaseName, whose OTHER value gets no reference, FieldOptions, IndexDefs and
  // the binary Blob. Constraints, also a collection, is kept, and the report lists the dropped
  // properties in source order.
  const std::string rebuilt = Rebuild(text, "TTarnTable");
  EXPECT_THAT(rebuilt,
              testing::StartsWith("  object Items: TTarnTable\r\n    TableName = 'ITEMS'\r\n    Filtered = True\r\n"));
  EXPECT_THAT(rebuilt, testing::Not(testing::HasSubstr("DatabaseName")));  // no known reference
  EXPECT_THAT(rebuilt, testing::Not(testing::HasSubstr("FieldOptions")));  // not published by the target
  std::vector<std::string> dropped;                                        // for the run's report
  for (const auto& property : parser.Properties) {
    if (property.dropped) dropped.push_back(property.name);
  }
  EXPECT_THAT(dropped, testing::ElementsAre("DatabaseName", "FieldOptions", "IndexDefs", "Blob"));
  EXPECT_THAT(
      rebuilt,
      testing::HasSubstr("    Constraints = <\r\n      item\r\n        CustomConstraint = 'x > 0'\r\n      end>\r\n"));
  // The long Filter string keeps its line break after "Filter = " and its ' + ' join.
  EXPECT_THAT(rebuilt, testing::HasSubstr("    Filter = \r\n      'aaaa"));  // a long string starts below
  EXPECT_THAT(rebuilt, testing::HasSubstr("' +\r\n      'bbb'\r\n"));
  EXPECT_THAT(rebuilt, testing::HasSubstr("    OnCalcFields = ItemsCalcFields\r\n"));
  // Child objects, inherited ones included, are carried over with their own classes, one indent
  // level deeper.
  EXPECT_THAT(rebuilt, testing::HasSubstr("    object ItemsID: TIntegerField\r\n      FieldName = 'ID'\r\n    end\r\n"
                                          "    inherited ItemsName: TStringField\r\n    end\r\n  end\r\n"));
}

// Properties indented otherwise than the designer writes them move to one level below the
// header, their continuation lines with them.
TEST_F(FormParserTest, ContinuationLinesMoveWithTheirProperty) {
  // Each continuation line moves by the same amount as its property. Going from 6 to 2 spaces is 4
  // back, so 'a' goes from 8 to 4 and 'b' from 10 to 6. In the next case, a property at column 0
  // and its item both move 2 forward.
  EXPECT_EQ(
      Rebuild("object Q: TQuery\r\n      SQL.Strings = (\r\n        'a'\r\n          'b')\r\nend\r\n", "TTarnQuery", 0),
      "object Q: TTarnQuery\r\n  SQL.Strings = (\r\n    'a'\r\n      'b')\r\nend\r\n");
  EXPECT_EQ(Rebuild("object Q: TQuery\r\nSQL.Strings = (\r\n'a')\r\nend\r\n", "TTarnQuery", 0),
            "object Q: TTarnQuery\r\n  SQL.Strings = (\r\n  'a')\r\nend\r\n");
}

TEST_F(FormParserTest, EmptyAndFailingObjects) {
  // An object without properties rebuilds to its header and end. One with an unreadable value
  // fails, after which the parser holds no properties and rebuilds to an empty string.
  EXPECT_EQ(Rebuild("object Q: TQuery\r\nend\r\n", "TTarnQuery", 0), "object Q: TTarnQuery\r\nend\r\n");
  EXPECT_EQ(Rebuild("object Q: TQuery\r\n  X = ?\r\nend\r\n", "TTarnQuery"), "(no match)");
  EXPECT_TRUE(parser.Properties.empty());
  EXPECT_EQ(parser.GetObjectText({}), "");
}

TEST_F(FormParserTest, ThirtyLevelsOfNestingAreRecognised) {
  std::string text;
  // Thirty nested panels parse; only the outermost class is renamed, and each child keeps TPanel.
  for (int i = 0; i < 30; ++i) text += "object A" + std::to_string(i) + ": TPanel\r\n  Tag = 1\r\n";
  for (int i = 0; i < 30; ++i) text += "end\r\n";
  EXPECT_THAT(Rebuild(text, "TTarnQuery", 0),
              testing::StartsWith("object A0: TTarnQuery\r\n  Tag = 1\r\n  object A1: TPanel"));
}

TEST_F(FormParserTest, DeepNestingFallsBackInsteadOfOverflowing) {
  std::string text;
  // At 3000 levels Parse gives up and reports no match instead of running out of stack.
  for (int i = 0; i < 3000; ++i) text += "object A" + std::to_string(i) + ": TPanel\r\n";
  for (int i = 0; i < 3000; ++i) text += "end\r\n";
  EXPECT_EQ(Rebuild(text, "TTarnQuery"), "(no match)");
}

// The parameters of queries and stored procedures, with their data types and kinds, stay
// as they were streamed.
TEST_F(FormParserTest, ParameterDataSurvivesTheRebuild) {
  // TTarnStoredProc is registered only here, for the stored procedure case.
  tarnkit::RegisterComponentClass("TTarnStoredProc");
  const std::string params =
      "  ParamData = <\r\n"
      "    item\r\n"
      "      DataType = ftInteger\r\n"
      "      Name = 'RESULT'\r\n"
      "      ParamType = ptResult\r\n"
      "    end>\r\n";
  // ParamData comes through line for line for both a query and a stored procedure.
  for (const auto& [source, target] : {std::pair{"TQuery", "TTarnQuery"}, {"TStoredProc", "TTarnStoredProc"}}) {
    const std::string rebuilt = Rebuild(std::string("object P: ") + source + "\r\n" + params + "end\r\n", target, 0);
    EXPECT_EQ(rebuilt, std::string("object P: ") + target + "\r\n" + params + "end\r\n");
  }
}

// Values that Delphi and component libraries write: number suffixes, the child position
// of an inherited form's object (kept in the rebuilt header), names with a leading dot.
TEST_F(FormParserTest, ValuesDelphiWritesAreRecognised) {
  const std::string text =
      "object QueryReceber: TQuery [1]\r\n"
      "  Params = <\r\n"
      "    item\r\n"
      "      DataType = ftDate\r\n"
      "      Name = 'DATA'\r\n"
      "      Value = 0d\r\n"
      "    end\r\n"
      "    item\r\n"
      "      Name = 'VALOR'\r\n"
      "      Value = 12.5c\r\n"
      "    end>\r\n"
      "  Tag = 3\r\n"
      "  Ratio = 1.5s\r\n"
      "  Controller = .Owner\r\n"
      "end\r\n";
  const std::string rebuilt = Rebuild(text, "TTarnQuery", 0);
  // The header's child position [1] stays after the new class name. Values with suffixes, 0d here
  // and 12.5c inside Params, are read and kept.
  EXPECT_THAT(rebuilt, testing::StartsWith("object QueryReceber: TTarnQuery [1]\r\n  Params = <\r\n"));
  EXPECT_THAT(rebuilt, testing::HasSubstr("      Value = 0d\r\n"));
  EXPECT_THAT(rebuilt, testing::HasSubstr("  Tag = 3\r\n"));
  EXPECT_THAT(rebuilt, testing::Not(testing::HasSubstr("Ratio")));  // not published by the target
  // An empty NewClassName keeps the source class, so the whole object comes back as it was read.
  EXPECT_EQ(Rebuild("object Q: TQuery\r\n  Tag = 7d\r\nend\r\n", "", 0), "object Q: TQuery\r\n  Tag = 7d\r\nend\r\n");
  // Spaces around and inside the child position are reduced to "[12]" after a single space.
  EXPECT_EQ(Rebuild("object Q: TQuery  [ 12 ]\r\nend\r\n", "TTarnQuery", 0), "object Q: TTarnQuery [12]\r\nend\r\n");
  // A value starting with a dot, .Owner, is read as a reference and kept.
  EXPECT_EQ(Rebuild("object Q: TQuery\r\n  Link = .Owner\r\nend\r\n", "", 0),
            "object Q: TQuery\r\n  Link = .Owner\r\nend\r\n");
}
