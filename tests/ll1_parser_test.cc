/*
 * Tests a text-driven parser whose rules are added as "<name>-alt|alt". The first Parse rewrites
 * the grammar: empty alternatives are substituted into the rules that use them, and alternatives
 * are sorted in descending order. After that, AddRule fails an assertion. Parse matches from a
 * 1-based position, moves it past the match on success, and leaves it unchanged on failure.
 */
#include "shiftwell/ll1_parser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/rtl/assertion.h"

using shiftwell::EGrammarError;
using shiftwell::TLL1Parser;
using testing::ElementsAre;

namespace {

// Returns the position just past the match, or 0 for no match; a successful position is never
// below 1, so 0 is unambiguous.
int ParseAt(TLL1Parser& parser, const std::string& text, const std::string& start, int pos = 1) {
  return parser.Parse(text, start, pos) ? pos : 0;
}

// The failure is added only when AddRule returns without throwing; the thrown message must match
// exactly.
void ExpectGrammarError(const char* rule, const char* message) {
  TLL1Parser parser;
  try {
    parser.AddRule(rule);
    ADD_FAILURE() << rule;
  } catch (const EGrammarError& e) {
    EXPECT_STREQ(e.what(), message) << rule;
  }
}

}  // namespace

TEST(LL1Parser, EmptyAlternativesAreSubstituted) {
  TLL1Parser parser;
  parser.AddRule("<sign>-+|-|");
  parser.AddRule("<int>-<sign><*digits>");
  EXPECT_THAT(*parser.Alternatives("<sign>"), ElementsAre("+", "-", ""));
  // "-" moves pos from 1 to 2, and "<*digits>" takes "42" up to 4.
  EXPECT_EQ(ParseAt(parser, "-42", "<int>"), 4);
  // The empty alternative is gone after parsing; '-' sorts above '+'.
  EXPECT_THAT(*parser.Alternatives("<sign>"), ElementsAre("-", "+"));  // descending order
  EXPECT_THAT(*parser.Alternatives("<int>"), ElementsAre("-<*digits>", "+<*digits>", "<*digits>"));
}

TEST(LL1Parser, RecursiveRulesKeepTheirSelfReferences) {
  TLL1Parser parser;
  parser.AddRule("<hex_list>-<*hexs>|<*hexs> <hex_list>|");
  int pos = 1;
  parser.Parse("0A", "<hex_list>", pos);
  EXPECT_THAT(*parser.Alternatives("<hex_list>"),
              ElementsAre("<*hexs> <*hexs> <hex_list>", "<*hexs> <*hexs>", "<*hexs> ", "<*hexs>"));
  // The input is eight characters long, so a full match ends at 9.
  EXPECT_EQ(ParseAt(parser, "0A 1B 2C", "<hex_list>"), 9);
}

TEST(LL1Parser, NotationEscapesAndReferences) {
  TLL1Parser parser;
  // The escapes become literal angle brackets, as the next check shows.
  parser.AddRule("<col>-\\60<items>\\62");
  // "\|" is a literal bar inside an alternative, not a separator.
  parser.AddRule("<items>-item|item\\|x");
  parser.AddRule("<lt>-a<<b|<>");
  EXPECT_THAT(*parser.Alternatives("<col>"), ElementsAre("<<items>>"));
  EXPECT_THAT(*parser.Alternatives("<items>"), ElementsAre("item", "item|x"));
  EXPECT_EQ(ParseAt(parser, "<ITEM|X>", "<col>"), 9);  // literals ignore case
  EXPECT_EQ(ParseAt(parser, "a<<b", "<lt>"), 5);       // "<" before "<" is a literal
  EXPECT_EQ(ParseAt(parser, "<>", "<lt>"), 3);
}

TEST(LL1Parser, PrefixesAndTerminalClasses) {
  TLL1Parser parser;
  parser.AddRule("<num>-<*digits>");
  parser.AddRule("<word>-<*char><*chars_or_digits>|<*char>");
  parser.AddRule("<str>-'<*symbols>'");
  parser.AddRule("<end>-end");
  EXPECT_EQ(ParseAt(parser, "12ab", "<num>"), 3);
  // Nonterminal names ignore case; starting at 2, "12" ends at 4.
  EXPECT_EQ(ParseAt(parser, "x12ab", "<NUM>", 2), 4);
  EXPECT_EQ(ParseAt(parser, "ab", "<num>"), 0);
  EXPECT_EQ(ParseAt(parser, "Q", "<word>"), 2);
  // Only "Name1" matches, because the space stops the word, giving 6.
  EXPECT_EQ(ParseAt(parser, "Name1 = 3", "<word>"), 6);
  EXPECT_EQ(ParseAt(parser, "'it is'", "<str>"), 8);
  for (const char* end : {"END", "End", "end"}) EXPECT_EQ(ParseAt(parser, end, "<end>"), 4) << end;
}

TEST(LL1Parser, ChoiceIsCommittedAndFailuresRestoreThePosition) {
  TLL1Parser parser;
  parser.AddRule("<a>-x|xy");
  parser.AddRule("<s>-<a>z");
  // "xy" is tried before "x" (descending order), so "xyz" matches and "xz" too.
  EXPECT_EQ(ParseAt(parser, "xyz", "<s>"), 4);
  EXPECT_EQ(ParseAt(parser, "xz", "<s>"), 3);
  int pos = 1;
  // "xy" is chosen, then "z" fails on "q"; no other alternative is retried, and pos stays at 1.
  EXPECT_FALSE(parser.Parse("xyq", "<s>", pos));
  EXPECT_EQ(pos, 1);
}

TEST(LL1Parser, FaultsAreReported) {
  ExpectGrammarError("<name>", "Cannot add rule. Invalid rule format.");
  ExpectGrammarError("abc-x", "Cannot add rule. Invalid rule format.");
  ExpectGrammarError("<a>-x\\", "Cannot add rule. Invalid rule format.");
  TLL1Parser parser;
  parser.AddRule("x");         // too short: ignored
  parser.AddRule("<never>-");  // no alternatives: never matches
  parser.AddRule("<uses>-<missing>");
  EXPECT_EQ(ParseAt(parser, "", "<never>"), 0);
  try {
    ParseAt(parser, "a", "<uses>");
    FAIL();
  } catch (const EGrammarError& e) {
    EXPECT_STREQ(e.what(), "Unknown nonterminal: <missing>");
  }
  EXPECT_THROW(parser.AddRule("<late>-x"), rtl::EAssertionFailed);
}

TEST(LL1Parser, DeepNestingDoesNotMatchInsteadOfOverflowing) {
  TLL1Parser parser;
  parser.AddRule("<nest>-(<nest>)|x");
  EXPECT_EQ(ParseAt(parser, "((x))", "<nest>"), 6);
  const std::string deep = std::string(100000, '(') + "x" + std::string(100000, ')');
  // Here 100000 levels give no match instead of a crash, though three levels match.
  EXPECT_EQ(ParseAt(parser, deep, "<nest>"), 0);
}

TEST(LL1Parser, RulesLeftAbleToMatchNothingAreStillTried) {
  // <a> is rewritten before <b>'s empty alternative is removed, so it keeps one of its own.
  TLL1Parser parser;
  parser.AddRule("<a>-<b>");
  parser.AddRule("<b>-x|");
  parser.AddRule("<s>-<a>y");
  EXPECT_EQ(ParseAt(parser, "xy", "<s>"), 3);
  EXPECT_THAT(*parser.Alternatives("<a>"), ElementsAre("x", ""));
  // The empty alternative left in <a> lets "y" alone match.
  EXPECT_EQ(ParseAt(parser, "y", "<s>"), 2);
  EXPECT_EQ(ParseAt(parser, "z", "<s>"), 0);
}
