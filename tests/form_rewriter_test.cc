#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/rtl/form_file.h"
#include "replacer_fixture.h"

using namespace shiftwell;
using testing::HasSubstr;
using testing::Not;
using testing_support::PathText;
using testing_support::ReadTextFile;
using testing_support::WriteTextFile;

namespace {

class FormRewriterTest : public testing::Test, protected testing_support::ReplacerFixture {
 protected:
  std::string Log() const { return ReadTextFile(replacer.LogFileName()); }
};

}  // namespace

// A database component on one form and a dataset naming its alias on another: the
// dataset's session becomes that component, which is itself rebuilt as a session.
TEST_F(FormRewriterTest, ProjectRunLinksDatasetsToTheDatabaseOfAnotherForm) {
  ProjectMode("Inventory.dpr", {"Main.pas", "DataMod.pas"});
  ASSERT_TRUE(replacer.Run());
  EXPECT_THAT(ReadTextFile(app / "Main.dfm"), HasSubstr("\r\n  object StockQuery: TTarnQuery\r\n"
                                                        "    Session = InventoryData.StockDatabase\r\n"
                                                        "    SQL.Strings = (\r\n"
                                                        "      'SELECT * FROM stock')\r\n"
                                                        "    Left = 120\r\n"
                                                        "    Top = 360\r\n"
                                                        "  end\r\n"
                                                        "  object StockSource: TDataSource\r\n"));
  const std::string data = ReadTextFile(app / "Data/DataMod.dfm");
  EXPECT_THAT(data, HasSubstr("object StockDatabase: TTarnSession\r\n"));
  EXPECT_THAT(data, HasSubstr("Username = 'scott'"));
  EXPECT_THAT(data, HasSubstr("Password = 'tiger'"));
  EXPECT_THAT(data, HasSubstr("object ItemsTable: TTarnTable\r\n    Session = InventoryData.StockDatabase\r\n"));
  EXPECT_THAT(data, Not(HasSubstr("DatabaseName")));
  EXPECT_THAT(data, Not(HasSubstr("AliasName")));
  EXPECT_THAT(Log(), HasSubstr("Main.dfm\r\n\r\n1 change(s)"));
}

// An object the form grammar does not recognise keeps its properties and gets only the new
// class name; alone it does not make the file change.
TEST_F(FormRewriterTest, UnrecognisedObjectsKeepTheirProperties) {
  const std::string odd = "  object Odd: TQuery\r\n    Tag = 1.2.3\r\n  end\r\n";
  const std::string plain = "  object Plain: TTable\r\n    Left = 8\r\n  end\r\n";
  WriteTextFile(app / "Main.dfm", "object MainForm: TMainForm\r\n" + odd + "end\r\n");
  FolderMode(false);
  ASSERT_TRUE(replacer.Run());
  EXPECT_EQ(ReadTextFile(app / "Main.dfm"), "object MainForm: TMainForm\r\n" + odd + "end\r\n");
  EXPECT_THAT(Log(), HasSubstr("Main.dfm\r\n\r\nNo changes"));

  WriteTextFile(app / "Main.dfm", "object MainForm: TMainForm\r\n" + odd + plain + "end\r\n");
  ASSERT_TRUE(replacer.Run());
  EXPECT_EQ(ReadTextFile(app / "Main.dfm"),
            "object MainForm: TMainForm\r\n  object Odd: TTarnQuery\r\n    Tag = 1.2.3\r\n  end\r\n"
            "  object Plain: TTarnTable\r\n    Left = 8\r\n  end\r\nend\r\n");
}

// A rebuilt object takes the lines of the original in the designer's layout: its header
// where the original's stood, properties one level deeper with their continuation lines,
// nested objects as they stood, "end" under the header, the form's own line break; every
// other line stays as it was.
TEST_F(FormRewriterTest, RebuiltObjectsKeepTheDesignersLayout) {
  const std::string before =
      "object MainForm: TMainForm\n"
      "  Caption = 'Orders'\n"
      "  object Panel1: TPanel\n"
      "    Align = alTop\n"
      "    object Orders: TQuery\n"
      "      DatabaseName = 'SHOP'\n"
      "      RequestLive = True\n"
      "      SQL.Strings = (\n"
      "        'select *'\n"
      "        'from orders')\n"
      "      Filter = \n"
      "        'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa' +\n"
      "        'bbb'\n"
      "      Left = 8\n"
      "      object OrdersID: TIntegerField\n"
      "        FieldName = 'ID'\n"
      "      end\n"
      "    end\n"
      "    object Label1: TLabel\n"
      "      Caption = 'x'\n"
      "    end\n"
      "  end\n"
      "end\n";
  const std::string after =
      "object MainForm: TMainForm\n"
      "  Caption = 'Orders'\n"
      "  object Panel1: TPanel\n"
      "    Align = alTop\n"
      "    object Orders: TTarnQuery\n"
      "      SQL.Strings = (\n"
      "        'select *'\n"
      "        'from orders')\n"
      "      Filter = \n"
      "        'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa' +\n"
      "        'bbb'\n"
      "      Left = 8\n"
      "      object OrdersID: TIntegerField\n"
      "        FieldName = 'ID'\n"
      "      end\n"
      "    end\n"
      "    object Label1: TLabel\n"
      "      Caption = 'x'\n"
      "    end\n"
      "  end\n"
      "end\n";
  auto with_break = [](std::string text, const std::string& line_break) {
    for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += line_break.size())
      text.replace(at, 1, line_break);
    return text;
  };
  FolderMode(false);
  for (const std::string line_break : {"\n", "\r\n"}) {
    SCOPED_TRACE(line_break == "\n" ? "LF" : "CR LF");
    WriteTextFile(app / "Main.dfm", with_break(before, line_break));
    ASSERT_TRUE(replacer.Run());
    EXPECT_EQ(ReadTextFile(app / "Main.dfm"), with_break(after, line_break));
  }
}

// A binary form is written back as binary; everything but the rebuilt object keeps its bytes.
TEST_F(FormRewriterTest, BinaryFormsKeepTheBytesOfUnchangedObjects) {
  const std::string text = ReadTextFile(app / "Main.dfm");
  const std::string binary = rtl::BinaryFormFile(text, "TMAINFORM");
  WriteTextFile(app / "Main.dfm", binary);
  FolderMode(false);
  ASSERT_TRUE(replacer.Run());
  const std::string converted = ReadTextFile(app / "Main.dfm");
  const rtl::TFormFile form = rtl::ReadFormFile(converted);
  ASSERT_TRUE(form.IsBinary);
  EXPECT_EQ(form.Header.ResName, "TMAINFORM");
  EXPECT_THAT(form.Text, HasSubstr("object StockQuery: TTarnQuery"));
  EXPECT_THAT(form.Text, HasSubstr("'SELECT * FROM stock'"));
  const std::size_t data = binary.find("TPF0"), query = binary.find("\x06TQuery");
  ASSERT_NE(query, std::string::npos);
  EXPECT_EQ(converted.substr(data, query - data), binary.substr(data, query - data));
  const std::string tail = binary.substr(binary.rfind("\x0BTDataSource"));
  EXPECT_EQ(converted.substr(converted.size() - tail.size()), tail);
}

TEST_F(FormRewriterTest, UnreadableFormsStopTheRunUnlessSkipped) {
  WriteTextFile(app / "Main.dfm", std::string("\xFF\x0A\x00", 3) + "TMAINFORM");
  FolderMode(false);
  const auto before = Files();
  try {
    replacer.Run();
    FAIL();
  } catch (const EReplaceError& e) {
    EXPECT_THAT(e.what(), HasSubstr("Cannot read form file '" + PathText(app / "Main.dfm") + "'"));
  }
  EXPECT_EQ(Files(), before);
  // A project run meets it first in the scan for database names.
  ProjectMode("Inventory.dpr", {"Main.pas"});
  EXPECT_THROW(
      try { replacer.Run(); } catch (const EReplaceError& e) {
        EXPECT_THAT(e.what(), HasSubstr("Cannot read form file '" + PathText(app / "Main.dfm") + "'"));
        throw;
      },
      EReplaceError);
  EXPECT_EQ(Files(), before);

  options.SkipUnreadableForms = true;
  ASSERT_TRUE(replacer.Run());
  EXPECT_THAT(Log(), HasSubstr("Skipped unreadable form: " + PathText(app / "Main.dfm")));
  EXPECT_EQ(Files().at("Main.dfm"), before.at("Main.dfm"));
  EXPECT_NE(Files().at("Main.pas"), before.at("Main.pas"));
}

// Persistent fields and other nested objects travel with their query as they stand, even
// a nested object of a listed class; an inherited BDE object keeps its class.
TEST_F(FormRewriterTest, NestedObjectsTravelWithTheirQuery) {
  const std::string fields =
      "    object Query1Id: TIntegerField\r\n      FieldName = 'ID'\r\n    end\r\n"
      "    object Inner: TTable\r\n      TableName = 'X'\r\n    end\r\n";
  WriteTextFile(
      app / "Main.dfm",
      "object MainForm: TMainForm\r\n  object Query1: TQuery\r\n    SQL.Strings = (\r\n      'select 1')\r\n" + fields +
          "  end\r\n  inherited Base: TTable\r\n    TableName = 'Y'\r\n  end\r\nend\r\n");
  FolderMode(false);
  ASSERT_TRUE(replacer.Run());
  EXPECT_EQ(
      ReadTextFile(app / "Main.dfm"),
      "object MainForm: TMainForm\r\n  object Query1: TTarnQuery\r\n    SQL.Strings = (\r\n      'select 1')\r\n" +
          fields + "  end\r\n  inherited Base: TTable\r\n    TableName = 'Y'\r\n  end\r\nend\r\n");
}

// A rebuilt query of a binary form made on a Cyrillic, Central European or Chinese system
// keeps its ANSI strings as ANSI strings with their bytes, whatever code page is set.
TEST_F(FormRewriterTest, RebuiltObjectsOfBinaryFormsKeepTheirAnsiBytes) {
  const struct {
    int code_page;
    std::string sql;    // ANSI bytes of the query's SQL
    std::string label;  // and of its field's label
  } cases[] = {
      {1251, "select * from \xEA\xEB\xE8\xE5\xED\xF2\xFB", "\xCF\xF0\xE8\xE2\xE5\xF2"},
      {1252, "select * from \xEA\xEB\xE8\xE5\xED\xF2\xFB", "\xCF\xF0\xE8\xE2\xE5\xF2"},
      {1250, "select * from sz\xE1ml\xE1k", "\xD5sszeg"},
      {950, "select * from \xAB\xC8\xA4\xE1", "\xAA\xF7\xC3\xB9"},
      {936, "select * from \xBF\xCD\xBB\xA7", "\xBD\xF0\xB6\xEE"},
  };
  for (const auto& c : cases) {
    const rtl::AnsiCodePage& page = rtl::AnsiCodePage::Get(c.code_page);
    const std::string text = "object MainForm: TMainForm\r\n  object Query1: TQuery\r\n    SQL.Strings = (\r\n      '" +
                             c.sql + "')\r\n    object Query1Total: TFloatField\r\n      DisplayLabel = '" + c.label +
                             "'\r\n    end\r\n  end\r\nend\r\n";
    WriteTextFile(app / "Main.dfm", rtl::BinaryFormFile(text, "TMAINFORM", page));
    options.CodePage = c.code_page;
    FolderMode(false);
    ASSERT_TRUE(replacer.Run()) << c.code_page;
    const std::string converted = ReadTextFile(app / "Main.dfm");
    EXPECT_THAT(converted, HasSubstr("\x0ATTarnQuery")) << c.code_page;
    EXPECT_THAT(converted, HasSubstr("\x06" + std::string(1, static_cast<char>(c.sql.size())) + c.sql)) << c.code_page;
    EXPECT_THAT(converted, HasSubstr("\x06" + std::string(1, static_cast<char>(c.label.size())) + c.label))
        << c.code_page;
  }
}

// An object that the form grammar does not recognise takes the new class name in a binary
// form too, everything else as it was.
TEST_F(FormRewriterTest, UnrecognisedObjectsOfBinaryFormsTakeTheNewClass) {
  const std::string odd = "  object Odd: TQuery\r\n    Mixed = (\r\n      'a'\r\n      1)\r\n  end\r\n";
  const std::string plain = "  object Plain: TTable\r\n    Left = 8\r\n  end\r\n";
  WriteTextFile(app / "Main.dfm", rtl::BinaryFormFile("object MainForm: TMainForm\r\n" + odd + plain + "end\r\n", "X"));
  FolderMode(false);
  ASSERT_TRUE(replacer.Run());
  EXPECT_EQ(
      rtl::ReadFormFile(ReadTextFile(app / "Main.dfm")).Text,
      "object MainForm: TMainForm\r\n  object Odd: TTarnQuery\r\n    Mixed = (\r\n      'a'\r\n      1)\r\n  end\r\n"
      "  object Plain: TTarnTable\r\n    Left = 8\r\n  end\r\nend\r\n");
  EXPECT_THAT(Log(), HasSubstr("Main.dfm\r\n\r\n1 change(s)"));
}
