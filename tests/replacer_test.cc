/*
 * Tests the component replacer on a fresh copy of the sample project: the class table and its
 * quick word filter, settings, pairs files with property rules, source rewriting and resource
 * directives, folder and project runs with their backups, undo file and log, restores, and errors
 * that must leave files untouched. FolderMode or ProjectMode sets the shared options, Run
 * converts, and Restore reads the undo file that Run wrote in the backup folder. Files() snapshots
 * every user file so that states before, after and in between can be compared byte for byte.
 * Failpoints are global, so every arming is disarmed before the next run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "platform/os/file_identity.h"
#include "platform/os/path_rules.h"
#include "platform/rtl/failpoint.h"
#include "platform/rtl/file_io.h"
#include "platform/rtl/reg_ini_file.h"
#include "replacer_fixture.h"
#include "shiftwell/class_pairs_file.h"
#include "shiftwell/source_rewriter.h"
#include "shiftwell/unit_read_ahead.h"

using namespace shiftwell;
using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::PathText;
using testing_support::ReadTextFile;
using testing_support::WriteTextFile;

namespace {

// Splits the log at each CRLF, dropping empty lines and the "Created at: " line, so a log can be
// compared without its time.
std::vector<std::string> LogLines(const std::string& file) {
  std::vector<std::string> lines;
  const std::string text = ReadTextFile(file);
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find("\r\n", start);
    const std::string line = text.substr(start, end - start);
    if (!line.empty() && line.rfind("Created at: ", 0) != 0) lines.push_back(line);
    start = end + 2;
  }
  return lines;
}

class ReplacerTest : public testing::Test, protected testing_support::ReplacerFixture {
 protected:
  // Runs one text through a rewriter as if it were Unit1.pas in the project folder, so that {$R
  // *.dfm} resolves to Unit1.dfm. It collects each form file the rewriter reports and appends the
  // change count, e.g. "X [1]".
  std::string Rewrite(const std::string& text, std::vector<std::string>* forms = nullptr) {
    TSourceRewriter rewriter(replacer, [&](const std::string& form) {
      if (forms) forms->push_back(form);
    });
    const auto result = rewriter.RewriteSource(text, PathText(app / "Unit1.pas"));
    return result.text + " [" + std::to_string(result.changes) + "]";
  }
};

}  // namespace

TEST_F(ReplacerTest, ClassTableOfTheShippedConfiguration) {
  // The shipped configuration holds 11 pairs, and its sources iterate sorted without regard to
  // case.
  ASSERT_EQ(replacer.Table.Sources.Count(), 11u);
  EXPECT_EQ(replacer.Table.Targets.Count(), 11u);
  std::vector<std::string> sources;
  for (const auto& entry : replacer.Table.Sources) sources.push_back(entry.text);
  EXPECT_TRUE(std::is_sorted(sources.begin(), sources.end(),
                             [](const std::string& a, const std::string& b) { return rtl::CompareText(a, b) < 0; }));
  const std::pair<const char*, const char*> lookups[] = {
      {"TwwTable", "TTarnTable"}, {"TBatchMove", "TQvBatchMove"}, {"tquery", "TTarnQuery"}, {"TQUERY", "TTarnQuery"}};
  // Lookups ignore case, so "tquery" and "TQUERY" both find the pair of TQuery.
  for (const auto& [source, target] : lookups) {
    ASSERT_NE(replacer.Table.FindTarget(source), nullptr) << source;
    EXPECT_EQ(*replacer.Table.FindTarget(source), target);
  }
  EXPECT_EQ(replacer.Table.FindTarget("TField"), nullptr);
  EXPECT_EQ(WizardName(options), "BDE Migration Wizard");
  // The first pair for a source wins: a second AddClassPair for TQuery leaves TTarnQuery as its
  // target.
  replacer.AddClassPair("TQuery", "TOther");  // an earlier pair stays in force
  EXPECT_EQ(*replacer.Table.FindTarget("TQuery"), "TTarnQuery");
}

TEST_F(ReplacerTest, SettingsRoundTripAndDefaults) {
  rtl::TRegIniFile reg(PathText(temp / "settings.ini"));
  // A fresh settings file gives the defaults: backups on, project mode.
  options.LoadSettings(reg, "BDE Migration Wizard");
  EXPECT_TRUE(options.MakeBackup);
  EXPECT_EQ(options.Dest, 0);
  options.Dest = 1;
  options.Directory = "/src/app";
  options.IncludeSubDirs = true;
  options.ViewLog = true;
  options.BackupDir = "not stored";
  options.CodePage = 1251;
  options.PairsFile = "/src/rx.txt";
  options.SkipUnreadableForms = options.SkipMissingUnits = true;
  options.SaveSettings(reg, "BDE Migration Wizard");
  TReplaceOptions loaded("BDE");
  loaded.LoadSettings(rtl::TRegIniFile(PathText(temp / "settings.ini")), "BDE Migration Wizard");
  EXPECT_EQ(loaded.Dest, 1);
  EXPECT_EQ(loaded.Directory, "/src/app");
  EXPECT_TRUE(loaded.IncludeSubDirs);
  EXPECT_TRUE(loaded.ViewLog);
  // BackupDir is not among the stored settings, so it loads back empty whatever was set.
  EXPECT_EQ(loaded.BackupDir, "");
  EXPECT_EQ(loaded.CodePage, 1251);
  EXPECT_EQ(loaded.PairsFile, "/src/rx.txt");
  EXPECT_TRUE(loaded.SkipUnreadableForms && loaded.SkipMissingUnits);
}

TEST_F(ReplacerTest, PairsFilesAreCheckedLineByLine) {
  const std::string path = PathText(temp / "pairs.txt");
  // Both ";" and "#" start comments, on a line of their own or after an entry; blank lines are
  // skipped and spaces around "=" are trimmed. An empty name after a property drops it on purpose.
  WriteTextFile(path,
                "; comment\r\n\r\n# another\r\nTRxQuery = TTarnQuery  ; its own comment\r\nTRxTable=ttarntable\r\n"
                "TQuery.DataSource=MasterSource\r\nTTable.IndexName=   # dropped on purpose\r\n"
                "trxquery.datasource = MasterSource\r\nTBatchMove.Anything=Whatever\r\n");
  const shiftwell::TPairsFile file = shiftwell::ReadClassPairsFile(path, replacer.Table);
  // Only the two SOURCE=TARGET lines are pairs; the CLASS.PROPERTY lines become rules.
  ASSERT_EQ(file.pairs.size(), 2u);
  EXPECT_EQ(file.pairs[1].source, "TRxTable");
  EXPECT_EQ(file.pairs[1].target, "TTarnTable");  // as the table spells it
  // Rules are found by class without regard to case, and a rule for DataSource also answers for a
  // nested name below it.
  ASSERT_NE(file.rules.Find("tquery", "DataSource.Whatever"), nullptr);
  EXPECT_EQ(file.rules.Find("tquery", "DataSource")->new_name, "MasterSource");
  EXPECT_EQ(file.rules.Find("TTable", "IndexName")->new_name, "");
  EXPECT_NE(file.rules.Find("TRxQuery", "DataSource"), nullptr);  // a class of the file's own pairs
  // Rules belong to source classes, so TwwQuery has none even though it shares TQuery's target.
  EXPECT_EQ(file.rules.Find("TwwQuery", "DataSource"), nullptr);

  // Each fault is reported as the file's path, then ":" and the line counted from 1 with blank
  // lines included, then the message. A duplicate is found against the file's own earlier pairs
  // ignoring case, and against the shipped table too.
  const std::pair<const char*, const char*> faults[] = {
      {"TRxQuery TTarnQuery\n", ":1: expected SOURCE=TARGET or CLASS.PROPERTY=NAME, found 'TRxQuery TTarnQuery'"},
      {"\nTRxQuery=TRxTable\n",
       ":2: 'TRxTable' is not one of the Tarnkit classes (TTarnSession, TTarnQuery, TTarnTable, TTarnStoredProc, "
       "TTarnUpdateSQL, TTarnNestedTable, ETarnError, TQvBatchMove)"},
      {"TRxQuery=TTarnQuery\nTRXQUERY=TTarnTable\n", ":2: the class TRXQUERY already has a pair"},
      {"tquery=TTarnTable\n", ":1: the class tquery already has a pair"},
      {"1Query=TTarnQuery\n", ":1: '1Query' is not a class name"},
      {"TQuery.DataSource=Nonsense\n", ":1: TTarnQuery has no property Nonsense to take TQuery.DataSource"},
      {"\nTFoo.Bar=\n", ":2: the class TFoo has no class pair"},
      {"TQuery.DataSource=\ntquery.datasource=MasterSource\n", ":2: the property tquery.datasource already has a rule"},
      {"TQuery.Data.Source=X\n", ":1: 'Data.Source' is not a property name"},
      {"TQuery.DataSource=Master Source\n", ":1: 'Master Source' is not a property name"},
  };
  for (const auto& [text, message] : faults) {
    WriteTextFile(path, text);
    try {
      shiftwell::ReadClassPairsFile(path, replacer.Table);
      ADD_FAILURE() << message;
    } catch (const shiftwell::EPairsFileError& e) {
      EXPECT_EQ(std::string(e.what()), path + message);
    }
  }
}

// A rule renames a property of the objects of its class; a drop on purpose leaves no
// report line; the sample rules file links a query to its master as Tarnkit does.
TEST_F(ReplacerTest, PropertyRulesRenameAndDropOnPurpose) {
  WriteTextFile(app / "Detail.pas", "unit Detail;\r\nuses DBTables;\r\n{$R *.dfm}\r\n");
  // Lines carries a property with a rule (DataSource) and one without (RequestLive), and Parts
  // carries IndexName, which the appended rule drops on purpose.
  WriteTextFile(app / "Detail.dfm",
                "object F: TF\r\n  object Lines: TQuery\r\n    DataSource = OrdersSource\r\n"
                "    RequestLive = True\r\n  end\r\n  object Parts: TTable\r\n    IndexName = 'ByName'\r\n"
                "  end\r\nend\r\n");
  FolderMode(false);
  options.PairsFile = PathText(temp / "rules.txt");
  WriteTextFile(options.PairsFile, ReadTextFile(std::string(VELMORA_SOURCE_DIR) + "/samples/bde_property_rules.txt") +
                                       "TTable.IndexName=\n");
  ASSERT_TRUE(replacer.Run());
  // DataSource is renamed MasterSource, and RequestLive and IndexName are both gone from the form.
  EXPECT_EQ(ReadTextFile(app / "Detail.dfm"),
            "object F: TF\r\n  object Lines: TTarnQuery\r\n    MasterSource = OrdersSource\r\n  end\r\n"
            "  object Parts: TTarnTable\r\n  end\r\nend\r\n");
  std::vector<std::string> dropped;  // reported: not IndexName, dropped on purpose
  // Dropped holds every drop of the run, so it is filtered to this test's form.
  for (const shiftwell::TDroppedProperty& d : replacer.Forms.Dropped) {
    if (d.file == PathText(app / "Detail.dfm")) dropped.push_back(d.object_path + "." + d.property);
  }
  EXPECT_THAT(dropped, ElementsAre("F.Lines.RequestLive"));
}

// The shipped sample file for RxLib: its datasets are renamed in sources and rebuilt in
// forms with the properties of their Tarnkit counterparts; the shipped table stays.
TEST_F(ReplacerTest, UserPairsJoinTheShippedOnesForARun) {
  WriteTextFile(app / "Rx.pas", "unit Rx;\r\nuses DBTables, RxQuery;\r\nvar Q: TRxQuery; T: TQuery;\r\n{$R *.dfm}\r\n");
  WriteTextFile(app / "Rx.dfm",
                "object F: TF\r\n  object Q: TRxQuery\r\n    DatabaseName = 'X'\r\n    Macros = <>\r\n"
                "    SQL.Strings = (\r\n      'select 1')\r\n  end\r\nend\r\n");
  FolderMode(false);
  options.PairsFile = std::string(VELMORA_SOURCE_DIR) + "/samples/rxlib_pairs.txt";
  ASSERT_TRUE(replacer.Run());
  // The file's own pair converts TRxQuery, and the shipped TQuery pair still applies in the same
  // run.
  EXPECT_THAT(ReadTextFile(app / "Rx.pas"), HasSubstr("var Q: TTarnQuery; T: TTarnQuery;"));
  // Properties of the old object without a counterpart in TTarnQuery, here DatabaseName and
  // Macros, are dropped.
  EXPECT_EQ(ReadTextFile(app / "Rx.dfm"),
            "object F: TF\r\n  object Q: TTarnQuery\r\n    SQL.Strings = (\r\n      'select 1')\r\n  end\r\nend\r\n");
  // The file's pairs last for the run only; the table afterwards holds the shipped pairs alone.
  EXPECT_EQ(replacer.Table.FindTarget("TRxQuery"), nullptr);

  // Without a pairs file, a second run leaves TRxQuery as it is.
  WriteTextFile(app / "Rx.pas", "var Q: TRxQuery;");
  options.PairsFile.clear();
  ASSERT_TRUE(replacer.Run());
  EXPECT_EQ(ReadTextFile(app / "Rx.pas"), "var Q: TRxQuery;");
}

TEST_F(ReplacerTest, SourceRewriting) {
  // The Tarnkit units are added once, straight after DBTables, keeping its spelling and counting
  // as one change; a list that already holds them is left alone. Class names are replaced in code,
  // in qualified names and in all three comment forms, each counting one, but never inside string
  // literals.
  const std::pair<const char*, const char*> cases[] = {
      {"uses Windows, DBTables, Forms;",
       "uses Windows, DBTables, DBAccess, Tarn, TarnSmart, MemDS, TarnError, Forms; [1]"},
      {"uses dbtables;", "uses dbtables, DBAccess, Tarn, TarnSmart, MemDS, TarnError; [1]"},
      {"uses DBTables, DBAccess, Tarn, TarnSmart, MemDS, TarnError;",
       "uses DBTables, DBAccess, Tarn, TarnSmart, MemDS, TarnError; [0]"},
      {"X := DBTables.TQuery.Create(nil);", "X := DBTables.TTarnQuery.Create(nil); [1]"},
      {"Query1: TQuery; on E: EDBEngineError do", "Query1: TTarnQuery; on E: ETarnError do [2]"},
      {"S := 'TQuery';", "S := 'TQuery'; [0]"},
      {"{ uses TQuery }", "{ uses TTarnQuery } [1]"},
      {"(* TDatabase *) // TTable", "(* TTarnSession *) // TTarnTable [2]"},
      {"Field: TField;", "Field: TField; [0]"},
  };
  for (const auto& [source, expected] : cases) EXPECT_EQ(Rewrite(source), expected) << source;
}

// The quick filter that passes over files holds every class pair, however many there are
// and however short their names, also after it has been used once.
TEST_F(ReplacerTest, WordFilterKnowsEveryClassPair) {
  // Forty long names and one single letter stress the filter's hold on every pair.
  for (int i = 0; i < 40; ++i) replacer.AddClassPair("TLegacy" + std::to_string(i), "TNew" + std::to_string(i));
  replacer.AddClassPair("Q", "TTarnQuery");
  EXPECT_FALSE(replacer.Table.MayChange("var X: TField;"));
  // The filter answers true for any text with a class name in either case, even "q" right after a
  // colon, and for a uses of DBTables.
  for (const char* text : {"var X: TLegacy39;", "var X: tlegacy0;", "var X: Q;", "X:q", "unit A; uses DBTables;"}) {
    EXPECT_TRUE(replacer.Table.MayChange(text)) << text;
  }
  WriteTextFile(app / "Main.pas", "unit Main;\r\nvar A: TLegacy35; B: Q;\r\n");
  // The test wants Main.pas still converted, though the filter was first built and used for
  // Other.pas.
  WriteTextFile(app / "Other.pas", "unit Other;\r\n");  // read first: the filter is built for it
  FolderMode(false);
  ASSERT_TRUE(replacer.Run());
  EXPECT_EQ(ReadTextFile(app / "Main.pas"), "unit Main;\r\nvar A: TNew35; B: TTarnQuery;\r\n");
}

// The filter looks at sixteen positions at a time: a word is found wherever it stands
// against the blocks and the end of the text, in either case.
TEST_F(ReplacerTest, WordFilterFindsAWordAtAnyPlace) {
  replacer.AddClassPair("Q", "TTarnQuery");
  // One hundred spaces hold no word, so a true answer below comes from the word alone.
  EXPECT_FALSE(replacer.Table.MayChange(std::string(100, ' ')));
  for (const std::string word : {"TQuery", "dbtables", "{$R", "TBatchMove", "EDBENGINEERROR", "q"}) {
    // With 0 to 40 spaces before it, each word crosses every boundary of the 16-byte blocks;
    // "TQuery" after 14 spaces, for one, takes bytes 14 to 19 and straddles the first boundary.
    // The trailing counts put the text's end just before, on and just past a block edge.
    for (std::size_t before = 0; before <= 40; ++before) {
      for (std::size_t after : {0, 1, 15, 16, 17}) {
        const std::string text = std::string(before, ' ') + word + std::string(after, ' ');
        EXPECT_TRUE(replacer.Table.MayChange(text)) << word << " " << before << " " << after;
      }
    }
  }
}

// A backup is the original file itself under a second name, which the copy-back leaves
// to it alone; a file with another name besides is copied, so that a later change
// through that name cannot reach the backup.
TEST_F(ReplacerTest, BackupsKeepTheOriginalFileUnlessItHasOtherNames) {
  // Returns an empty identity when the file's facts cannot be read, so a missing file never
  // matches a real one.
  auto inode = [](const std::filesystem::path& path) {
    std::error_code ec;
    const auto facts = os::FactsOf(path, os::Links::kFollow, ec);
    return facts ? facts->identity : os::TFileIdentity{};
  };
  const auto main_inode = inode(app / "Main.pas");
  // The extra hard link gives DataMod.pas a second name, unlike Main.pas, which has only one.
  std::filesystem::create_hard_link(app / "Data/DataMod.pas", temp / "DataMod.pas");
  const std::string data_mod = ReadTextFile(app / "Data/DataMod.pas");
  FolderMode();
  ASSERT_TRUE(replacer.Run());
  // Main.pas's backup is the very file that stood there, and the converted Main.pas is a new one.
  EXPECT_EQ(inode(app / "RBackup/Main.~pas"), main_inode);
  EXPECT_NE(inode(app / "Main.pas"), main_inode);
  // DataMod.pas's backup is a copy, so a write through the other name reaches the linked file and
  // leaves the backup with the original bytes.
  EXPECT_NE(inode(app / "RBackup/Data/DataMod.~pas"), inode(temp / "DataMod.pas"));
  WriteTextFile(temp / "DataMod.pas", "changed through the other name");
  EXPECT_EQ(ReadTextFile(app / "RBackup/Data/DataMod.~pas"), data_mod);
  ASSERT_TRUE(replacer.Restore(PathText(app / "RBackup/RExpert.reu")));
  EXPECT_EQ(ReadTextFile(app / "Data/DataMod.pas"), data_mod);
}

TEST_F(ReplacerTest, ResourceDirectivesNameFormFiles) {
  WriteTextFile(app / "Unit1.dfm", "object");
  WriteTextFile(app / "Main.dfm", "object");
  WriteTextFile(app / "Form1.dfm", "object");
  WriteTextFile(app / "Other.nfm", "object");
  // "*" takes the unit's own name; ".RES" is not a form and "{$R+}" is a compiler switch.
  // "{$RESOURCE}" counts as well, and its name's case need not match the file's. A missing file or
  // an extension like ".dfmx" names no form.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"{$R *.dfm}", {PathText(app / "Unit1.dfm")}},
      {"{$R *.RES}", {}},
      {"{$R+}", {}},
      {"{$R Main.dfm}", {PathText(app / "Main.dfm")}},
      {"{$R Form1.dfm}", {}},  // the name before the dot ends in a digit
      {"{$RESOURCE other.NFM}", {PathText(app / "Other.nfm")}},
      {"{$R Missing.dfm}", {}},
      {"{$R *.dfmx}", {}},
  };
  for (const auto& [directive, forms] : cases) {
    std::vector<std::string> found;
    // A directive only names forms; its text is never changed, so each result ends in " [0]".
    EXPECT_EQ(Rewrite(directive, &found), std::string(directive) + " [0]");
    ASSERT_EQ(found.size(), forms.size()) << directive;
    for (std::size_t i = 0; i < found.size(); ++i)
      EXPECT_TRUE(testing_support::SameFile(found[i], forms[i])) << found[i];
  }
}

TEST_F(ReplacerTest, FolderRunConvertsBacksUpAndLogs) {
  FolderMode();
  const auto before = Files();
  ASSERT_TRUE(replacer.Run());
  const auto after = Files();
  EXPECT_NE(after.at("Main.pas"), before.at("Main.pas"));
  EXPECT_THAT(after.at("Main.pas"), HasSubstr("StockQuery: TTarnQuery;"));
  EXPECT_THAT(after.at("Data/DataMod.pas"), HasSubstr("uses\r\n  SysUtils, Classes, DB, dbtables, DBAccess,"));
  // These files hold nothing to convert and keep their bytes, so no Reports folder appears under
  // the backups.
  for (const char* same : {"Inventory.dpr", "Reports/Reports.pas", "Reports/Helpers.pas"}) {
    EXPECT_EQ(after.at(same), before.at(same)) << same;
  }
  // Folder mode knows no database aliases, so the query's DatabaseName goes without a Session.
  EXPECT_THAT(after.at("Main.dfm"), HasSubstr("object StockQuery: TTarnQuery\r\n    SQL.Strings"));
  EXPECT_EQ(ReadTextFile(app / "RBackup/Main.~pas"), before.at("Main.pas"));
  EXPECT_EQ(ReadTextFile(app / "RBackup/Main.~dfm"), before.at("Main.dfm"));
  EXPECT_EQ(ReadTextFile(app / "RBackup/Data/DataMod.~pas"), before.at("Data/DataMod.pas"));
  EXPECT_FALSE(std::filesystem::exists(app / "RBackup/Reports"));
  const std::string root = PathText(app.path());
  // A path below the project as the system writes it.
  const auto Native = [](std::string rel) {
    std::replace(rel.begin(), rel.end(), '/', os::PreferredSeparator());
    return rel;
  };
  // The undo file holds one "original=backup" line per changed file in native separators, with
  // every unit before every form and, within each kind, sorted by path.
  EXPECT_EQ(ReadTextFile(app / "RBackup/RExpert.reu"),
            root + Native("/Data/DataMod.pas=") + root + Native("/RBackup/Data/DataMod.~pas\r\n") + root +
                Native("/Main.pas=") + root + Native("/RBackup/Main.~pas\r\n") + root + Native("/Data/DataMod.dfm=") +
                root + Native("/RBackup/Data/DataMod.~dfm\r\n") + root + Native("/Main.dfm=") + root +
                Native("/RBackup/Main.~dfm\r\n"));
  // Files are processed in sorted path order, sources before forms, each with its change count,
  // and every dropped property is named with its object path, both class names and its old value.
  EXPECT_THAT(
      LogLines(replacer.LogFileName()),
      ElementsAre(
          "BDE Migration Wizard log", "Initializing unit list", "Creating backup folder", "Allocating temporary folder",
          "Processing file: " + root + Native("/Data/DataMod.pas"), "7 change(s)",
          "Processing file: " + root + Native("/Inventory.dpr"), "No changes",
          "Processing file: " + root + Native("/Main.pas"), "9 change(s)",
          "Processing file: " + root + Native("/Reports/Helpers.pas"), "No changes",
          "Processing file: " + root + Native("/Reports/Reports.pas"), "No changes",
          "Processing file: " + root + Native("/Data/DataMod.dfm"),
          "Dropped property: " + root +
              Native("/Data/DataMod.dfm: InventoryData.StockDatabase (TDatabase -> TTarnSession): AliasName = 'STOCK'"),
          "Dropped property: " + root +
              Native("/Data/DataMod.dfm: InventoryData.StockDatabase (TDatabase -> TTarnSession): SessionName = "
                     "'Default'"),
          "Dropped property: " + root +
              Native("/Data/DataMod.dfm: InventoryData.ItemsTable (TTable -> TTarnTable): DatabaseName = 'STOCKDB'"),
          "Dropped property: " + root +
              Native("/Data/DataMod.dfm: InventoryData.ReorderProc (TStoredProc -> TTarnStoredProc): DatabaseName = "
                     "'STOCKDB'"),
          "4 change(s)", "Processing file: " + root + Native("/Main.dfm"),
          "Dropped property: " + root +
              Native("/Main.dfm: MainForm.StockQuery (TQuery -> TTarnQuery): DatabaseName = 'STOCKDB'"),
          "1 change(s)", "Replacing original files with changed versions",
          "Backup file: " + root + Native("/RBackup/RExpert.reu"), "Removing temporary folder",
          "Replace procedure was performed sucessfully."));
  // The temporary folder of the run is removed, leaving the private temp root empty.
  EXPECT_TRUE(std::filesystem::is_empty(temp.path()));

  // A second run finds nothing to do; the restore brings the first run's files back.
  ASSERT_TRUE(replacer.Run());
  EXPECT_EQ(Files(), after);
  EXPECT_EQ(ReadTextFile(app / "RBackup/RExpert.reu"), "");
  EXPECT_FALSE(replacer.Restore(PathText(app / "RBackup/RExpert.reu")));  // an empty undo file
}

TEST_F(ReplacerTest, RestoreBringsEveryFileBackOrNone) {
  FolderMode();
  const auto before = Files();
  ASSERT_TRUE(replacer.Run());
  const std::string undo = PathText(app / "RBackup/RExpert.reu");
  // Hiding one backup makes the restore fail as a whole.
  std::filesystem::rename(app / "RBackup/Main.~pas", app / "RBackup/Main.hidden");
  const auto converted = Files();
  EXPECT_FALSE(replacer.Restore(undo));
  // No file is copied back until every backup listed has been found.
  EXPECT_EQ(Files(), converted);  // nothing copied while a backup is missing
  std::filesystem::rename(app / "RBackup/Main.hidden", app / "RBackup/Main.~pas");
  EXPECT_TRUE(replacer.Restore(undo));
  EXPECT_EQ(Files(), before);
  // A full restore empties the replacer's list of backups.
  EXPECT_EQ(replacer.Backups.Backups.Count(), 0u);
}

TEST_F(ReplacerTest, MalformedUndoFilesAreRefused) {
  // The second line has no "=", so parsing fails there, and the message names the file and that
  // line.
  WriteTextFile(temp / "bad.reu", "/a/b.pas=/a/b.~pas\r\nno separator here\r\n");
  try {
    replacer.Restore(PathText(temp / "bad.reu"));
    FAIL();
  } catch (const EReplaceError& e) {
    EXPECT_THAT(e.what(), HasSubstr(PathText(temp / "bad.reu") + "', line 2"));
  }
  // A missing undo file raises the file error instead of the parse error.
  EXPECT_THROW(replacer.Restore(PathText(temp / "missing.reu")), rtl::EFileError);
}

TEST_F(ReplacerTest, ProjectRunConvertsTheChosenUnitsAndKeepsSameNamesApart) {
  std::filesystem::create_directories(app / "Sub1");
  std::filesystem::create_directories(app / "Sub2");
  WriteTextFile(app / "Sub1/Util.pas", "unit Util; var Q: TQuery; end.");
  WriteTextFile(app / "Sub2/util.pas", "unit Util; var T: TTable; end.");
  // The project names two units both called Util.pas in different folders, the second through a
  // folder spelled in capitals, where the disk holds Sub2/util.pas.
  WriteTextFile(app / "Twins.dpr",
                "program Twins;\r\nuses\r\n  A in 'Sub1\\Util.pas',\r\n  B in 'SUB2\\Util.pas',\r\n  Main in "
                "'Main.pas';\r\nbegin end.");
  // The same unit name twice is resolved through the project's own paths, each entry to its own
  // file, and "main.pas" is matched without regard to case.
  ProjectMode("Twins.dpr", {"Util.pas", "Util.pas", "main.pas"});
  ASSERT_TRUE(replacer.Run());
  EXPECT_EQ(ReadTextFile(app / "Sub1/Util.pas"), "unit Util; var Q: TTarnQuery; end.");
  EXPECT_EQ(ReadTextFile(app / "Sub2/util.pas"), "unit Util; var T: TTarnTable; end.");
  EXPECT_THAT(ReadTextFile(app / "Main.pas"), HasSubstr("TTarnQuery"));
  // In project mode the log is written in the project's folder.
  EXPECT_EQ(replacer.LogFileName(), PathText(app / "Wiz_Log.txt"));
  // The two same-named units get backups that do not overwrite each other, so both come back.
  ASSERT_TRUE(replacer.Restore(PathText(app / "RBackup/RExpert.reu")));
  EXPECT_EQ(ReadTextFile(app / "Sub1/Util.pas"), "unit Util; var Q: TQuery; end.");
  EXPECT_EQ(ReadTextFile(app / "Sub2/util.pas"), "unit Util; var T: TTable; end.");
}

TEST_F(ReplacerTest, FolderScanSkipsLinkLoopsAndFoldersNamedLikeUnits) {
  // The link points back up to the project, so a scan that followed it would loop; it is made only
  // where the host allows links.
  if (testing_support::CanMakeSymbolicLinks()) std::filesystem::create_directory_symlink(app.path(), app / "Data/loop");
  std::filesystem::create_directories(app / "Odd.pas");
  FolderMode();
  ASSERT_TRUE(replacer.Run());
  const auto lines = LogLines(replacer.LogFileName());
  // Main.pas shows once in the log: neither the loop nor the folder named Odd.pas made it seen
  // again.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("Main.pas") != std::string::npos; }),
            1);
}

TEST_F(ReplacerTest, ErrorsBeforeAnyChangeLeaveTheFilesAsTheyWere) {
  FolderMode();
  const auto before = Files();
  // A path an undo line cannot hold.
  std::filesystem::create_directories(app / "a=b");
  WriteTextFile(app / "a=b/Bad.pas", "var Q: TQuery;");
  EXPECT_THROW(replacer.Run(), EReplaceError);
  std::filesystem::remove_all(app / "a=b");
  EXPECT_EQ(Files(), before);
  // No temporary folder can be made.
  const testing_support::ScopedTempRoot missing_temp(temp / "missing");
  try {
    replacer.Run();
    FAIL();
  } catch (const EReplaceError& e) {
    EXPECT_THAT(e.what(), HasSubstr("Cannot create a temporary folder in '" + PathText(temp / "missing")));
  }
  EXPECT_EQ(Files(), before);
  // The failed run leaves no unit list behind.
  EXPECT_TRUE(replacer.Units.empty());
}

TEST_F(ReplacerTest, ProjectListingMissingUnitsStopsWithTheFileName) {
  WriteTextFile(
      app / "Inventory.dpr",
      "program Inventory;\r\nuses\r\n  Main in 'Main.pas',\r\n  Gone in 'Old\\Gone.pas';\r\nbegin\r\nend.\r\n");
  ProjectMode("Inventory.dpr", {"Main.pas", "Gone.pas"});
  const auto before = Files();
  try {
    replacer.Run();
    FAIL();
  } catch (const shiftwell::EMissingUnit& e) {
    // The message gives the path as resolved below the project, with native separators.
    EXPECT_EQ(std::string(e.what()),
              "The project lists the unit '" + PathText(app / "Old/Gone.pas") + "', which does not exist");
  }
  EXPECT_EQ(Files(), before);

  // With SkipMissingUnits set, the run goes on with the units that exist and notes the skipped one
  // in the log.
  options.SkipMissingUnits = true;
  ASSERT_TRUE(replacer.Run());
  EXPECT_THAT(ReadTextFile(app / "Main.pas"), HasSubstr("TTarnQuery"));
  EXPECT_THAT(ReadTextFile(app / "Wiz_Log.txt"), HasSubstr("Skipped missing unit: " + PathText(app / "Old/Gone.pas")));
}

// A project written on Windows names its folders in its ANSI code page; a checkout holds
// them in UTF-8.
TEST_F(ReplacerTest, ProjectTextFindsFoldersNamedInItsCodePage) {
  // Each case gives a folder as the project text spells it in a code page and as the disk holds
  // it; the second case differs from the first only in the case of its letters.
  const struct {
    int code_page;
    std::string ansi;  // the folder as the project names it
    std::string utf8;  // and as the file system holds it
  } cases[] = {
      {1252, "Relat\xF3rios", "Relat\u00F3rios"},
      {1252, "RELAT\xF3RIOS", "Relat\u00F3rios"},
      {1251, "\xCE\xF2\xF7\xE5\xF2\xFB", "\u041E\u0442\u0447\u0435\u0442\u044B"},
      {950, "\xB3\xF8\xAA\xED", "\u5831\u8868"},
  };
  for (const auto& c : cases) {
    // Each case starts from an empty Sub folder, so a folder left by an earlier case cannot be
    // found instead.
    std::filesystem::remove_all(app / "Sub");
    const std::filesystem::path folder = app / ("Sub/" + c.utf8);
    std::filesystem::create_directories(folder);
    WriteTextFile(folder / "URelVendas.pas", "unit URelVendas;\r\nvar Q: TQuery;\r\n{$R *.dfm}\r\n");
    WriteTextFile(folder / "URelVendas.dfm", "object F: TF\r\n  object Q: TQuery\r\n  end\r\nend\r\n");
    WriteTextFile(app / "Vendas.dpr", "program Vendas;\r\nuses\r\n  URelVendas in 'Sub\\" + c.ansi +
                                          "\\URelVendas.pas';\r\nbegin\r\nend.\r\n");
    // The simulated IDE and the options are both set to the case's code page.
    ide.SetCodePage(rtl::AnsiCodePage::Get(c.code_page));
    options.CodePage = c.code_page;
    ProjectMode("Vendas.dpr", {"URelVendas.pas"});
    ASSERT_TRUE(replacer.Run()) << c.code_page;
    EXPECT_EQ(ReadTextFile(folder / "URelVendas.pas"), "unit URelVendas;\r\nvar Q: TTarnQuery;\r\n{$R *.dfm}\r\n");
    EXPECT_THAT(ReadTextFile(folder / "URelVendas.dfm"), HasSubstr("TTarnQuery")) << c.code_page;
  }
}

TEST_F(ReplacerTest, BinaryJunkAndForeignPathsSurvive) {
  std::filesystem::create_directories(app / "\xE4\xB8\xAD\xE6\x96\x87");
  std::string junk;
  // Since 7919 % 256 is 239, an odd step, each run of 256 positions holds every byte value once,
  // so the 4096 bytes hold each value sixteen times.
  for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 7919) % 256);
  WriteTextFile(app / "Junk.pas", junk + " TQuery ");
  WriteTextFile(app / "\xE4\xB8\xAD\xE6\x96\x87/Unit9.pas", "var Q: TQuery;");
  FolderMode();
  const auto before = Files();
  ASSERT_TRUE(replacer.Run());
  // The class name after the junk is still converted, and the restore brings back every byte, the
  // junk included.
  EXPECT_THAT(ReadTextFile(app / "Junk.pas"), HasSubstr(" TTarnQuery "));
  EXPECT_EQ(ReadTextFile(app / "\xE4\xB8\xAD\xE6\x96\x87/Unit9.pas"), "var Q: TTarnQuery;");
  ASSERT_TRUE(replacer.Restore(PathText(app / "RBackup/RExpert.reu")));
  EXPECT_EQ(Files(), before);
}

// Each file-system step of a run fails in turn: every user file is then either as it
// was or wholly converted, and whatever was converted can be restored.
TEST_F(ReplacerTest, AFailureAtAnyStepLosesNothing) {
  FolderMode();
  const auto original = Files();
  ASSERT_TRUE(replacer.Run());
  const auto converted = Files();
  ASSERT_TRUE(replacer.Restore(PathText(app / "RBackup/RExpert.reu")));

  // For each step a clean run first counts that step's hits, and the restore sets the files back
  // to the original.
  for (const char* step : {"open", "create", "write", "copy", "sync", "rename"}) {
    rtl::ArmFailpoint(step, 0);
    ASSERT_TRUE(replacer.Run());
    const int hits = rtl::FailpointHits(step);
    rtl::DisarmFailpoints();
    ASSERT_TRUE(replacer.Restore(PathText(app / "RBackup/RExpert.reu")));
    for (int nth = 1; nth <= hits; ++nth) {
      SCOPED_TRACE(std::string(step) + " #" + std::to_string(nth));
      // Arming with nth makes the nth hit of the step fail, so every hit of the clean run fails
      // once across the loop.
      rtl::ArmFailpoint(step, nth);
      bool completed = false;
      try {
        // A failed step may end the run with false or with an exception; either is accepted, and
        // only the files are judged.
        completed = replacer.Run();
      } catch (const std::exception&) {
      }
      rtl::DisarmFailpoints();
      const auto now = Files();
      bool changed = false;
      for (const auto& [file, bytes] : now) {
        // No file may be half converted: each holds either its original bytes or its bytes after a
        // full run.
        ASSERT_TRUE(bytes == original.at(file) || bytes == converted.at(file)) << file;
        changed = changed || bytes != original.at(file);
      }
      EXPECT_EQ(now.size(), original.size());  // no staged files left behind
      if (completed) {
        EXPECT_EQ(now, converted);
      }
      if (changed) {
        // Whatever a failed run managed to change must come back through its undo file.
        ASSERT_TRUE(replacer.Restore(PathText(app / "RBackup/RExpert.reu")));
        ASSERT_EQ(Files(), original);
      }
    }
  }
}

// Units come back in list order, each once, and a run that ends early stops the reading
// a few units ahead of where it was.
TEST(UnitReadAhead, KeepsOrderAndStaysAFewUnitsAhead) {
  std::vector<std::string> units;
  for (int i = 0; i < 100; ++i) units.push_back("Unit" + std::to_string(i) + ".pas");
  std::atomic<int> prepared = 0;
  {
    // One hundred units with a look-ahead of four; the callback counts every unit prepared.
    TUnitReadAhead read_ahead(
        units,
        [&](const std::string& unit) {
          ++prepared;
          TPreparedUnit result;
          result.file = unit;
          return result;
        },
        4);
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(read_ahead.Take(i).file, units[i]);
  }
  // Leaving the scope ends the read-ahead after ten takes, so at most the four units past the last
  // one taken were prepared: between 10 and 14.
  EXPECT_GE(prepared.load(), 10);
  EXPECT_LE(prepared.load(), 14);
}
