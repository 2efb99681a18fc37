#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace strand {

// Orders lexeme tables as the scanner searches them: by byte value after folding ASCII
// letters to upper case. <0, 0 or >0.
int QvCmpStrings(std::string_view a, std::string_view b);

// A table of lexemes with their codes, kept in QvCmpStrings order.
class TLexemTable {
 public:
  void Add(std::string lexem, int code);
  // Sorts the table; the scanner searches it only after this.
  void Sort();
  // The code of `lexem` (letter case ignored), or 0 when the table lacks it.
  int Find(std::string_view lexem) const;

 private:
  std::vector<std::pair<std::string, int>> entries_;
  // A quick no for most texts: the first characters of the lexemes of each length.
  static constexpr std::size_t kQuickLengths = 32;
  std::size_t max_length_ = 0;
  bool first_char_[kQuickLengths][256] = {};
};

// Token codes the scanner gives besides those of its lexeme tables.
namespace lex {
constexpr int End = 0;
constexpr int Other = -100;      // a character that starts no other token
constexpr int Blank = -101;      // a run of blanks and tabs
constexpr int LineBreak = -102;  // CR, LF or CR LF
constexpr int Identifier = -103;
constexpr int Number = -104;
constexpr int String = -106;
constexpr int Comment = -108;
}  // namespace lex

// A lossless scanner: the texts of all tokens up to End, joined, give the text back
// byte for byte, whatever the bytes. Descendants set the character classes, the
// lexeme tables and the comment brackets.
class TParser {
 public:
  explicit TParser(std::string text);
  virtual ~TParser() = default;

  // The code of the next token and its text; End (with an empty text) at the end and
  // on every later call. With StringQuotes off, a string literal's text is its value.
  int GetNext(std::string& lexem);
  // The same without copying: the view stays valid until the next call.
  int GetNext(std::string_view& lexem);
  // The offset of the first byte of the token returned last.
  std::size_t PrevPos() const { return prev_pos_; }
  // Scans `text` from its start.
  void SetText(std::string text);
  // Goes on scanning the same text from byte offset `pos`.
  void SkipTo(std::size_t pos) { pos_ = prev_pos_ = std::min(pos, text_.size()); }
  const std::string& Text() const { return text_; }

  // Whether a string literal's text keeps its quotes (on) or is its value (off).
  bool StringQuotes = true;

 protected:
  virtual bool IsBlank(char c) const { return c == ' ' || c == '\t'; }
  virtual bool IsSymbol(char c) const = 0;
  virtual bool IsAlpha(char c) const;
  virtual bool IsNumber(char c) const;
  virtual bool IsStringQuote(char c) const { return c == '\''; }

  // The character classes and symbol codes as the virtual tests give them. A scanner
  // class whose tests never change computes them once (in its constructor, where its
  // own tests are the ones called) and shares them.
  struct ClassTable;
  std::shared_ptr<const ClassTable> ComputeClassTable() const;
  void UseClassTable(std::shared_ptr<const ClassTable> table) { classes_ = std::move(table); }

  const TLexemTable* SymbolLexems = nullptr;   // not owned
  const TLexemTable* KeywordLexems = nullptr;  // not owned
  std::string CommentBegin = "{";
  std::string CommentEnd = "}";

 private:
  bool StartsComment(std::size_t pos) const;
  std::size_t ScanComment(std::size_t pos) const;
  std::size_t ScanString(std::size_t pos);
  std::size_t ScanNumber(std::size_t pos) const;

  std::string text_;
  std::size_t pos_ = 0;
  std::size_t prev_pos_ = 0;
  std::string value_;                          // a string literal's value when StringQuotes is off
  std::shared_ptr<const ClassTable> classes_;  // made on first use when not shared
};

struct TParser::ClassTable {
  enum CharClass : unsigned char { kOther, kBlank, kLineBreak, kAlpha, kDigit, kDollar, kQuote, kSymbol };
  CharClass classes[256] = {};
  int symbol_codes[256] = {};
  bool may_start_comment[256] = {};
};

}  // namespace strand
