/*
 * Tests UnifiedHunks and UnifiedFileDiff, which write the line difference of two texts in unified
 * diff form. Fixed cases pin hunk headers, merging of nearby changes, line ends, the no-newline
 * marker and the quoting of paths in the git file header. A randomized test checks that the count
 * of "+" and "-" lines equals the minimal edit count derived from a longest common subsequence
 * table. Where git is on the PATH, generated patches are applied with `git apply` and must
 * reproduce the after text byte for byte. RandomTexts gives both of the last two tests
 * reproducible inputs.
 */
#include "shiftwell/unified_diff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <vector>

#include "test_support.h"

using shiftwell::UnifiedFileDiff;
using shiftwell::UnifiedHunks;

namespace {

// "1\n2\n...count\n", with some lines (counted from 1) replaced by other text.
std::string NumberedText(int count, const std::map<int, std::string>& replaced = {}) {
  std::string text;
  // Lines not in `replaced` carry their own number, e.g. NumberedText(3, {{2, "B"}}) is
  // "1\nB\n3\n".
  for (int line = 1; line <= count; ++line) {
    const auto other = replaced.find(line);
    text += (other == replaced.end() ? std::to_string(line) : other->second) + "\n";
  }
  return text;
}

struct HunkCase {
  const char* name;
  std::string before;
  std::string after;
  int context;
  std::string expected;
};

TEST(UnifiedDiff, HunksOfSmallEdits) {
  const HunkCase cases[] = {
      {"equal texts", "a\nb\n", "a\nb\n", 3, ""},
      {"both empty", "", "", 3, ""},
      {"insert at start", "b\nc\n", "a\nb\nc\n", 3, "@@ -1,2 +1,3 @@\n+a\n b\n c\n"},
      {"insert in the middle", "a\nc\n", "a\nb\nc\n", 3, "@@ -1,2 +1,3 @@\n a\n+b\n c\n"},
      {"insert at end", "a\n", "a\nb\n", 3, "@@ -1 +1,2 @@\n a\n+b\n"},
      {"delete", "a\nb\nc\n", "a\nc\n", 3, "@@ -1,3 +1,2 @@\n a\n-b\n c\n"},
      {"replace", "a\nb\nc\n", "a\nB\nc\n", 3, "@@ -1,3 +1,3 @@\n a\n-b\n+B\n c\n"},
      {"replace two by one", "a\nb\nc\nd\n", "a\nX\nd\n", 3, "@@ -1,4 +1,3 @@\n a\n-b\n-c\n+X\n d\n"},
      {"new text", "", "a\nb\n", 3, "@@ -0,0 +1,2 @@\n+a\n+b\n"},
      {"emptied text", "a\n", "", 3, "@@ -1 +0,0 @@\n-a\n"},
      {"CR LF lines", "a\r\nb\r\nc\r\n", "a\r\nB\r\nc\r\n", 3, "@@ -1,3 +1,3 @@\n a\r\n-b\r\n+B\r\n c\r\n"},
      {"line end changed to LF", "a\r\nb\n", "a\nb\n", 3, "@@ -1,2 +1,2 @@\n-a\r\n+a\n b\n"},
      {"final newline added", "a\nb", "a\nb\n", 3, "@@ -1,2 +1,2 @@\n a\n-b\n\\ No newline at end of file\n+b\n"},
      {"final newline removed", "a\nb\n", "a\nb", 3, "@@ -1,2 +1,2 @@\n a\n-b\n+b\n\\ No newline at end of file\n"},
      {"no final newline on either side", "a\nb", "A\nb", 3,
       "@@ -1,2 +1,2 @@\n-a\n+A\n b\n\\ No newline at end of file\n"},
      {"CR without LF at end", "a\r", "b\r", 3,
       "@@ -1 +1 @@\n-a\r\n\\ No newline at end of file\n+b\r\n\\ No newline at end of file\n"},
      {"insertion without context", "a\nb\n", "a\nx\nb\n", 0, "@@ -1,0 +2 @@\n+x\n"},
      {"deletion without context", "a\nb\nc\n", "a\nc\n", 0, "@@ -2 +1,0 @@\n-b\n"},
      {"context limited by the text", NumberedText(8, {{2, "B"}}), NumberedText(8), 3,
       "@@ -1,5 +1,5 @@\n 1\n-B\n+2\n 3\n 4\n 5\n"},
      {"hunks two context apart merge", NumberedText(8), NumberedText(8, {{2, "B"}, {5, "E"}}), 1,
       "@@ -1,6 +1,6 @@\n 1\n-2\n+B\n 3\n 4\n-5\n+E\n 6\n"},
      {"hunks further apart stay apart", NumberedText(8), NumberedText(8, {{2, "B"}, {6, "F"}}), 1,
       "@@ -1,3 +1,3 @@\n 1\n-2\n+B\n 3\n@@ -5,3 +5,3 @@\n 5\n-6\n+F\n 7\n"},
      {"six lines apart merge at context 3", NumberedText(20), NumberedText(20, {{4, "D"}, {11, "K"}}), 3,
       "@@ -1,14 +1,14 @@\n 1\n 2\n 3\n-4\n+D\n 5\n 6\n 7\n 8\n 9\n 10\n-11\n+K\n 12\n 13\n 14\n"},
      {"seven lines apart split at context 3", NumberedText(20), NumberedText(20, {{4, "D"}, {12, "L"}}), 3,
       "@@ -1,7 +1,7 @@\n 1\n 2\n 3\n-4\n+D\n 5\n 6\n 7\n@@ -9,7 +9,7 @@\n 9\n 10\n 11\n-12\n+L\n 13\n 14\n 15\n"},
  };
  // The last four cases pin the merging rule: two changes share a hunk when at most twice the
  // context lies between them, e.g. six unchanged lines between 4 and 11 at context 3 merge, seven
  // between 4 and 12 split.
  for (const HunkCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UnifiedHunks(c.before, c.after, c.context), c.expected);
  }
}

TEST(UnifiedDiff, FileSectionNamesThePathAsGitDoes) {
  const std::pair<std::string, std::string> cases[] = {
      {"src/Unit1.pas", "diff --git a/src/Unit1.pas b/src/Unit1.pas\n--- a/src/Unit1.pas\n+++ b/src/Unit1.pas\n"},
      {"Main Form.dfm", "diff --git a/Main Form.dfm b/Main Form.dfm\n--- a/Main Form.dfm\t\n+++ b/Main Form.dfm\t\n"},
      {"x\"y\\z", R"(diff --git "a/x\"y\\z" "b/x\"y\\z")"
                  "\n"
                  R"(--- "a/x\"y\\z")"
                  "\n"
                  R"(+++ "b/x\"y\\z")"
                  "\n"},
      {"t\tn\nr\r", R"(diff --git "a/t\tn\nr\r" "b/t\tn\nr\r")"
                    "\n"
                    R"(--- "a/t\tn\nr\r")"
                    "\n"
                    R"(+++ "b/t\tn\nr\r")"
                    "\n"},
      {"c\x01\x7f", R"(diff --git "a/c\001\177" "b/c\001\177")"
                    "\n"
                    R"(--- "a/c\001\177")"
                    "\n"
                    R"(+++ "b/c\001\177")"
                    "\n"},
      {"\xc3\x9c n.pas", R"(diff --git "a/\303\234 n.pas" "b/\303\234 n.pas")"
                         "\n"
                         R"(--- "a/\303\234 n.pas")"
                         "\t\n"
                         R"(+++ "b/\303\234 n.pas")"
                         "\t\n"},
  };
  for (const auto& [path, header] : cases) {
    SCOPED_TRACE(path);
    // An unchanged file gives no section at all, not even a header. Names with quotes,
    // backslashes, control or non-ASCII bytes are quoted with C-style escapes, bytes in octal, and
    // a name with a space ends its ---/+++ lines with a tab.
    EXPECT_EQ(UnifiedFileDiff(path, "a\n", "b\n"), header + "@@ -1 +1 @@\n-a\n+b\n");
    EXPECT_EQ(UnifiedFileDiff(path, "a\n", "a\n"), "");
  }
}

// Random texts of a few distinct lines, CR LF and LF mixed, and edits of them.
class RandomTexts {
 public:
  explicit RandomTexts(unsigned seed) : random_(seed) {}

  std::string Text(int lines) {
    // The pool mixes CR LF and LF endings and blank lines of both kinds, so lines that look alike
    // differ by their ends and many lines repeat, giving the diff many equally long matches to
    // choose from.
    static const char* const kPool[] = {"begin\r\n", "end;\r\n", "  Query.Open;\n", "\n", "  x := 1;\n", "\r\n"};
    std::string text;
    for (int i = 0; i < lines; ++i) text += kPool[Below(std::size(kPool))];
    if (!text.empty() && Below(4) == 0) text.pop_back();  // no final newline, or a last line ending in CR
    return text;
  }

  // The text with `count` lines deleted, inserted or replaced at random places.
  std::string Edited(const std::string& text, int count) {
    std::vector<std::string> lines = SplitAfterNewlines(text);
    for (int i = 0; i < count; ++i) {
      // `at` may be one past the end, which only insertion can use; a delete or replace drawn
      // there becomes an append, so an empty text can still grow.
      const std::size_t at = Below(lines.size() + 1);
      const std::size_t kind = Below(3);
      if (kind == 0 && at < lines.size()) {
        lines.erase(lines.begin() + at);
      } else if (kind == 1 && at < lines.size()) {
        // Text(1) lacks its line end one time in four, so an edit can put an unterminated line
        // mid-text, which then joins the following line once the pieces are concatenated.
        lines[at] = Text(1);
      } else {
        lines.insert(lines.begin() + at, Text(1));
      }
    }
    std::string edited;
    for (const std::string& line : lines) edited += line;
    return edited;
  }

  // The distribution needs bound >= 1; each caller passes a positive constant or a size plus one.
  std::size_t Below(std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_); }

  static std::vector<std::string> SplitAfterNewlines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
      // find gives npos for a last line without "\n"; min clamps it to the last index so that line
      // is kept whole, e.g. "a\nb" splits into "a\n" and "b".
      const std::size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
      lines.push_back(text.substr(start, end - start));
      start = end;
    }
    return lines;
  }

 private:
  std::mt19937 random_;
};

// The length of the longest common subsequence of lines, by the textbook table.
std::size_t LongestCommonLines(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  // table[i][j] holds the common length of the first i lines of a and the first j lines of b; row
  // and column 0 stay zero.
  std::vector<std::vector<std::size_t>> table(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      table[i][j] = a[i - 1] == b[j - 1] ? table[i - 1][j - 1] + 1 : std::max(table[i - 1][j], table[i][j - 1]);
    }
  }
  return table[a.size()][b.size()];
}

TEST(UnifiedDiff, EditScriptIsShortest) {
  // A fixed seed makes every run test the same 300 pairs, so a failure can be reproduced.
  RandomTexts texts(20240611);
  for (int round = 0; round < 300; ++round) {
    const std::string before = texts.Text(static_cast<int>(texts.Below(40)));
    // One round in three compares two unrelated texts, the others a text and up to 7 edits of it,
    // covering both far and near pairs.
    const std::string after = round % 3 == 0 ? texts.Text(static_cast<int>(texts.Below(40)))
                                             : texts.Edited(before, static_cast<int>(texts.Below(8)));
    const auto before_lines = RandomTexts::SplitAfterNewlines(before);
    const auto after_lines = RandomTexts::SplitAfterNewlines(after);
    std::size_t edits = 0;
    // Only edit lines start with "-" or "+": headers start with "@", context with a space and the
    // no-newline marker with a backslash; no split line is empty, so line[0] exists.
    for (const std::string& line : RandomTexts::SplitAfterNewlines(UnifiedHunks(before, after))) {
      if (line[0] == '-' || line[0] == '+') ++edits;
    }
    // A shortest script deletes every before line and inserts every after line outside a longest
    // common subsequence, e.g. 5 and 4 lines sharing 3 need 5 + 4 - 2*3 = 3 edits.
    ASSERT_EQ(edits, before_lines.size() + after_lines.size() - 2 * LongestCommonLines(before_lines, after_lines))
        << "before:\n"
        << before << "\nafter:\n"
        << after;
  }
}

// A folder holding a file tree outside any git repository, for `git apply`.
class UnifiedDiffApplyTest : public testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp skips the test body too, so these tests run only where git can be started.
    if (!testing_support::GitAvailable()) GTEST_SKIP() << "git is not on the PATH";
  }

  std::filesystem::path Tree() const { return dir_ / "tree"; }

  // Writes `before` to the file at `path` in the tree and applies the patch git is given.
  bool Apply(const std::string& path, const std::string& before, const std::string& patch) {
    // Makes subfolders such as "forms" for nested paths before the file is written.
    std::filesystem::create_directories((Tree() / path).parent_path());
    testing_support::WriteTextFile(Tree() / path, before);
    testing_support::WriteTextFile(dir_ / "change.patch", patch);
    // The TempDir's own folder is the ceiling, so git treats no repository above it as the one to
    // patch.
    return testing_support::GitApply(Tree(), dir_ / "change.patch", dir_.path());
  }

  testing_support::TempDir dir_;
};

TEST_F(UnifiedDiffApplyTest, PatchTurnsBeforeIntoAfter) {
  RandomTexts texts(7);
  // Two fixed pairs first: making a text with no final newline from nothing, and emptying a text.
  std::vector<std::pair<std::string, std::string>> pairs = {{"", "begin\r\nend;"}, {"begin\nend;\n", ""}};
  for (int round = 0; round < 12; ++round) {
    const std::string before = texts.Text(static_cast<int>(texts.Below(200)));
    pairs.emplace_back(before, texts.Edited(before, static_cast<int>(texts.Below(20))));
  }
  // A 20000-line text with 2000 edits checks that the patch still applies on a large input.
  const std::string large = texts.Text(20000);
  pairs.emplace_back(large, texts.Edited(large, 2000));

  const char* const paths[] = {"Unit1.pas", "forms/Main Form.dfm", "\xc3\x9cnit 2.pas"};
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const auto& [before, after] = pairs[i];
    // Paths rotate through a plain name, one in a subfolder with a space, and one with non-ASCII
    // bytes and a space, so git meets each header form.
    const std::string path = paths[i % std::size(paths)];
    SCOPED_TRACE("pair " + std::to_string(i) + ", " + path);
    const std::string patch = UnifiedFileDiff(path, before, after);
    // Equal texts give an empty patch and there is nothing for git to apply, so only the emptiness
    // is checked.
    if (before == after) {
      EXPECT_EQ(patch, "");
      continue;
    }
    ASSERT_TRUE(Apply(path, before, patch));
    // EXPECT_TRUE on == keeps a mismatch of large texts from printing both in full.
    EXPECT_TRUE(testing_support::ReadTextFile(Tree() / path) == after);
  }
}

}  // namespace
