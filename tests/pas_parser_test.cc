/*
 * Checks a tokenizer for Pascal source. Scan runs TPasParser over a text and collects (code, text)
 * pairs until GetNext returns 0, and Join concatenates the texts again. The tests pin token codes
 * for keywords, names, symbols, comments, strings and numbers. They also cover the PrevPos offset
 * and SetText restarts, and check on random inputs that joining the tokens reproduces the text
 * byte for byte.
 */
#include "shiftwell/pas_parser.h"

#include <gtest/gtest.h>

#include <random>

using shiftwell::TPasParser;

namespace {

using Tokens = std::vector<std::pair<int, std::string>>;

Tokens Scan(const std::string& text, bool quotes = true) {
  TPasParser parser(text);
  // With StringQuotes off, the tests expect string tokens to lose their outer quotes and to
  // collapse a doubled quote to one, so such tokens no longer join back to the input.
  parser.StringQuotes = quotes;
  Tokens tokens;
  std::string lexem;
  // The loop stops at the first code 0; a later test shows that GetNext keeps returning 0 once the
  // text is used up, so the loop cannot restart.
  for (int code; (code = parser.GetNext(lexem)) != 0;) tokens.emplace_back(code, lexem);
  return tokens;
}

std::string Join(const Tokens& tokens) {
  std::string text;
  // Concatenating the token texts gives the input back only when quotes are kept, which is why the
  // lossless test scans with the default.
  for (const auto& t : tokens) text += t.second;
  return text;
}

}  // namespace

TEST(PasParser, UsesClauseTokens) {
  EXPECT_EQ(
      Scan("uses DBTables, Forms;"),
      (Tokens{{33, "uses"}, {-101, " "}, {-103, "DBTables"}, {11, ","}, {-101, " "}, {-103, "Forms"}, {16, ";"}}));
}

TEST(PasParser, KeywordsIgnoreCaseAndKeepTheirText) {
  // Keywords match whatever their case, yet the token keeps the spelling it had. "begin" gets the
  // same code as an ordinary name here, so only some reserved words carry a code of their own.
  EXPECT_EQ(Scan("Uses object END inherited Inline item begin"), (Tokens{{33, "Uses"},
                                                                         {-101, " "},
                                                                         {32, "object"},
                                                                         {-101, " "},
                                                                         {28, "END"},
                                                                         {-101, " "},
                                                                         {29, "inherited"},
                                                                         {-101, " "},
                                                                         {30, "Inline"},
                                                                         {-101, " "},
                                                                         {31, "item"},
                                                                         {-101, " "},
                                                                         {-103, "begin"}}));
}

TEST(PasParser, DottedNamesAndSymbols) {
  EXPECT_EQ(Scan("DBTables.TQuery"), (Tokens{{-103, "DBTables"}, {13, "."}, {-103, "TQuery"}}));
  EXPECT_EQ(Scan("_x"), (Tokens{{-103, "_x"}}));
  // Backtick has its own code while '|' and '~' share one, so stray symbols are still emitted
  // rather than dropped.
  EXPECT_EQ(Scan("`|~"), (Tokens{{27, "`"}, {-100, "|"}, {-100, "~"}}));
}

TEST(PasParser, CommentsAreSingleTokens) {
  // A brace comment, compiler directive included, is one token from the opening to the closing
  // brace.
  EXPECT_EQ(Scan("{$R *.DFM}"), (Tokens{{-108, "{$R *.DFM}"}}));
  EXPECT_EQ(Scan("{ TQuery here }x"), (Tokens{{-108, "{ TQuery here }"}, {-103, "x"}}));
  // A line comment stops before the line break, and the break becomes a separate token.
  EXPECT_EQ(Scan("(* a *)// b\r\nc"), (Tokens{{-108, "(* a *)"}, {-108, "// b"}, {-102, "\r\n"}, {-103, "c"}}));
  // An unclosed comment runs to the end of the text instead of failing.
  EXPECT_EQ(Scan("{ open"), (Tokens{{-108, "{ open"}}));
}

TEST(PasParser, StringLiteralsWithAndWithoutQuotes) {
  EXPECT_EQ(Scan("'It''s'"), (Tokens{{-106, "'It''s'"}}));
  EXPECT_EQ(Scan("'It''s'", false), (Tokens{{-106, "It's"}}));
  EXPECT_EQ(Scan("'MYDB'", false), (Tokens{{-106, "MYDB"}}));
  // An unclosed string ends at the line break, which stays a token of its own.
  EXPECT_EQ(Scan("'open\nx"), (Tokens{{-106, "'open"}, {-102, "\n"}, {-103, "x"}}));
  // Character codes after '#' are not merged into a string; each '#' and its digits are separate
  // tokens.
  EXPECT_EQ(Scan("#13#10"), (Tokens{{3, "#"}, {-104, "13"}, {3, "#"}, {-104, "10"}}));
}

TEST(PasParser, NumbersAndTheEmptyText) {
  // "$FF" and "1.5E3" each come out as one number token, the '$', '.' and exponent included.
  EXPECT_EQ(Scan("$FF 1.5E3 12"), (Tokens{{-104, "$FF"}, {-101, " "}, {-104, "1.5E3"}, {-101, " "}, {-104, "12"}}));
  EXPECT_TRUE(Scan("").empty());
  TPasParser parser("x");
  std::string lexem;
  parser.GetNext(lexem);
  // After the only token, every further call returns 0.
  EXPECT_EQ(parser.GetNext(lexem), 0);
  EXPECT_EQ(parser.GetNext(lexem), 0);
}

TEST(PasParser, PrevPosAndSetText) {
  TPasParser parser("a := b;");
  std::string lexem;
  parser.GetNext(lexem);
  parser.GetNext(lexem);
  parser.GetNext(lexem);
  EXPECT_EQ(lexem, ":");
  // PrevPos is the offset where the last returned token starts: "a" at 0, the space at 1, ":" at
  // 2. The ":=" is therefore split, and ":" is returned alone.
  EXPECT_EQ(parser.PrevPos(), 2u);
  // SetText restarts scanning at offset 0 of the new text, dropping the old position.
  parser.SetText("xy z");
  parser.GetNext(lexem);
  EXPECT_EQ(parser.PrevPos(), 0u);
  parser.GetNext(lexem);
  parser.GetNext(lexem);
  EXPECT_EQ(lexem, "z");
  // "xy" at 0, the space at 2, "z" at 3.
  EXPECT_EQ(parser.PrevPos(), 3u);
}

// Joining the tokens gives back any bytes, whatever they hold.
TEST(PasParser, LosslessOverManyInputs) {
  // The pieces mix well-formed code with unclosed comments and strings, stray closers, lone '('
  // '*' '/' that could start comments, and non-ASCII bytes, so random concatenations hit token
  // boundaries in odd places.
  const std::vector<std::string> pieces = {"unit Main;",
                                           "\r\n",
                                           "\n",
                                           "uses DBTables, Forms;",
                                           "{$R *.dfm}",
                                           "(* old *)",
                                           "// note",
                                           "'It''s'",
                                           "'open",
                                           "#13#10",
                                           "\xEF\xBB\xBF",
                                           "\xE9t\xE9",
                                           "\xE4\xB8\xAD",
                                           "{ open",
                                           "(* open",
                                           "$FF",
                                           "1.5e-3",
                                           "Query1: TQuery;",
                                           " \t ",
                                           "\0",
                                           "}",
                                           "*)",
                                           "'",
                                           "{",
                                           "(",
                                           "*",
                                           "/",
                                           "x.y",
                                           "end."};
  // The fixed seed makes every round the same on each run, so a reported round number can be
  // reproduced.
  std::mt19937 random(42);
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    // Between 0 and 29 pieces, so some rounds test the empty text.
    const int count = static_cast<int>(random() % 30);
    for (int i = 0; i < count; ++i) text += pieces[random() % pieces.size()];
    if (round % 3 == 0) {
      // Every third round appends 20 arbitrary bytes, zero and high bytes included.
      for (int i = 0; i < 20; ++i) text += static_cast<char>(random() % 256);
    }
    // ASSERT stops at the first failing round and names it.
    ASSERT_EQ(Join(Scan(text)), text) << "round " << round;
  }
}
