/*
 * Splits a text into lexems, each returned with an integer code, for a parser built on top of it.
 * A TLexemTable maps keyword or symbol texts to codes without regard to case, and it must be
 * sorted before Find works. TParser keeps a read position in its text. On the first GetNext it
 * builds a per-byte class table from its member predicates, SymbolLexems and CommentBegin, and it
 * caches that table. Later calls walk the text with the table and pass comments, strings and
 * numbers to their scan methods.
 */
#include "platform/strand/parser.h"

#include <algorithm>

#include "platform/rtl/ascii.h"

namespace strand {

int QvCmpStrings(std::string_view a, std::string_view b) { return rtl::CompareText(a, b); }

void TLexemTable::Add(std::string lexem, int code) { entries_.emplace_back(std::move(lexem), code); }

void TLexemTable::Sort() {
  // A stable sort keeps entries that compare equal in the order they were added, so lower_bound in
  // Find reaches the first one added.
  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const auto& a, const auto& b) { return QvCmpStrings(a.first, b.first) < 0; });
  max_length_ = 0;
  for (const auto& [lexem, code] : entries_) {
    max_length_ = std::max(max_length_, lexem.size());
    // The quick filter covers only lengths below kQuickLengths; it marks the first letter in both
    // cases, so Find can test a byte just as it stands.
    if (lexem.empty() || lexem.size() >= kQuickLengths) continue;
    first_char_[lexem.size()][static_cast<unsigned char>(rtl::AsciiUpper(lexem[0]))] = true;
    first_char_[lexem.size()][static_cast<unsigned char>(rtl::AsciiLower(lexem[0]))] = true;
  }
}

int TLexemTable::Find(std::string_view lexem) const {
  // Code 0 means not found, so 0 cannot serve as a lexem's code.
  if (lexem.empty() || lexem.size() > max_length_) return 0;
  // The first-character filter is used only when every lexem is short enough to have been marked;
  // then lexem.size() is also a valid index.
  if (max_length_ < kQuickLengths && !first_char_[lexem.size()][static_cast<unsigned char>(lexem[0])]) return 0;
  const auto it = std::lower_bound(entries_.begin(), entries_.end(), lexem,
                                   [](const auto& e, std::string_view l) { return QvCmpStrings(e.first, l) < 0; });
  // lower_bound in the case-insensitive order finds the first candidate, so "BEGIN" matches an
  // entry "begin".
  return it != entries_.end() && QvCmpStrings(it->first, lexem) == 0 ? it->second : 0;
}

TParser::TParser(std::string text) : text_(std::move(text)) {}

void TParser::SetText(std::string text) {
  text_ = std::move(text);
  // The cached class table is kept; only the position restarts.
  pos_ = prev_pos_ = 0;
}

bool TParser::IsAlpha(char c) const { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

bool TParser::IsNumber(char c) const { return c >= '0' && c <= '9'; }

int TParser::GetNext(std::string& lexem) {
  std::string_view view;
  const int code = GetNext(view);
  // Copies the view, since it points into value_ or the text, which a later call or SetText may
  // change.
  lexem.assign(view);
  return code;
}

std::shared_ptr<const TParser::ClassTable> TParser::ComputeClassTable() const {
  using CT = ClassTable;
  auto table = std::make_shared<ClassTable>();
  for (int i = 0; i < 256; ++i) {
    const char c = static_cast<char>(i);
    // The order of the tests sets priority: a character that several predicates accept takes the
    // first class that matches.
    CT::CharClass cls = CT::kOther;
    if (c == '\r' || c == '\n') {
      cls = CT::kLineBreak;
    } else if (IsBlank(c)) {
      cls = CT::kBlank;
    } else if (IsStringQuote(c)) {
      cls = CT::kQuote;
    } else if (IsAlpha(c)) {
      cls = CT::kAlpha;
    } else if (c >= '0' && c <= '9') {
      cls = CT::kDigit;
    } else if (c == '$' && IsNumber(c)) {
      cls = CT::kDollar;
    } else if (IsSymbol(c)) {
      cls = CT::kSymbol;
      // Each one-character symbol's code is looked up once here instead of at every occurrence.
      table->symbol_codes[i] = SymbolLexems ? SymbolLexems->Find(std::string_view(&c, 1)) : 0;
    }
    table->classes[i] = cls;
  }
  // Only bytes marked here reach the slower StartsComment test in GetNext.
  for (char c : {'(', '/'}) table->may_start_comment[static_cast<unsigned char>(c)] = true;
  if (!CommentBegin.empty()) table->may_start_comment[static_cast<unsigned char>(CommentBegin[0])] = true;
  return table;
}

bool TParser::StartsComment(std::size_t pos) const {
  const std::string_view text(text_);
  const char c = text[pos];
  const char next = pos + 1 < text.size() ? text[pos + 1] : '\0';
  // The custom opener is tested before the built-in "(*" and "//".
  if (!CommentBegin.empty() && c == CommentBegin[0] && text.compare(pos, CommentBegin.size(), CommentBegin) == 0) {
    return true;
  }
  return (c == '(' && next == '*') || (c == '/' && next == '/');
}

int TParser::GetNext(std::string_view& lexem) {
  using CT = ClassTable;
  if (!classes_) classes_ = ComputeClassTable();
  const CT& table = *classes_;
  prev_pos_ = pos_;
  const std::size_t start = pos_;
  const std::size_t size = text_.size();
  // At the end of the text each call returns End with an empty lexem, and the position does not
  // move.
  if (start >= size) {
    lexem = {};
    return lex::End;
  }
  const auto* bytes = reinterpret_cast<const unsigned char*>(text_.data());
  // The byte is read as unsigned so that bytes above 127 index the 256-entry tables.
  const unsigned char c = bytes[start];
  const CT::CharClass cls = table.classes[c];
  std::size_t end = start + 1;
  int code = lex::Other;
  // Comments are tested before classes, so a "//" or "(*" is never split into symbols.
  if (table.may_start_comment[c] && StartsComment(start)) {
    end = ScanComment(start);
    code = lex::Comment;
  } else if (cls == CT::kAlpha) {
    while (end < size && (table.classes[bytes[end]] == CT::kAlpha || table.classes[bytes[end]] == CT::kDigit)) ++end;
    code = lex::Identifier;
    if (KeywordLexems) {
      // An identifier that the keyword table knows gets that keyword's code in place of
      // Identifier.
      if (const int keyword = KeywordLexems->Find(std::string_view(text_.data() + start, end - start))) code = keyword;
    }
  } else if (cls == CT::kBlank) {
    while (end < size && table.classes[bytes[end]] == CT::kBlank) ++end;
    code = lex::Blank;
  } else if (cls == CT::kSymbol) {
    // A symbol is always one character; one with no table code stays Other.
    if (table.symbol_codes[c] != 0) code = table.symbol_codes[c];
  } else if (cls == CT::kLineBreak) {
    // A CR LF pair is one line break.
    if (c == '\r' && end < size && bytes[end] == '\n') ++end;
    code = lex::LineBreak;
  } else if (cls == CT::kQuote) {
    end = ScanString(start);
    code = lex::String;
    // Without StringQuotes the lexem is the unquoted value built in value_, valid until the next
    // string is scanned.
    if (!StringQuotes) {
      pos_ = end;
      lexem = value_;
      return code;
    }
  } else if (cls == CT::kDigit || cls == CT::kDollar) {
    end = ScanNumber(start);
    code = lex::Number;
  }
  // Any other byte becomes a one-character Other lexem.
  pos_ = end;
  lexem = std::string_view(text_.data() + start, end - start);
  return code;
}

// A comment ends after its closing bracket, or at the end of the text when it has
// none; a "//" comment ends before the line break.
std::size_t TParser::ScanComment(std::size_t pos) const {
  const std::string_view text(text_);
  if (text.compare(pos, 2, "//") == 0) {
    const std::size_t end = text.find_first_of("\r\n", pos);
    // The line break is left for the next lexem.
    return end == std::string_view::npos ? text.size() : end;
  }
  const bool paren = text.compare(pos, 2, "(*") == 0;
  const std::string_view close = paren ? std::string_view("*)") : std::string_view(CommentEnd);
  // The search for the closer starts after the opener, so "(*)" does not close itself.
  const std::size_t end = text.find(close, pos + (paren ? 2 : CommentBegin.size()));
  return end == std::string_view::npos ? text.size() : end + close.size();
}

// A literal ends after its closing quote (a doubled quote stands for one), or before
// the line break when it is not closed on its line.
std::size_t TParser::ScanString(std::size_t pos) {
  const std::string_view text(text_);
  const char quote = text[pos];
  // value_ collects the unquoted text only when StringQuotes is off.
  value_.clear();
  std::size_t i = pos + 1;
  while (i < text.size() && text[i] != '\r' && text[i] != '\n') {
    if (text[i] == quote) {
      // For 'it''s' the value becomes "it's", and the lexem ends after the last quote.
      if (i + 1 < text.size() && text[i + 1] == quote) {
        if (!StringQuotes) value_ += quote;
        i += 2;
        continue;
      }
      return i + 1;
    }
    if (!StringQuotes) value_ += text[i];
    ++i;
  }
  return i;
}

std::size_t TParser::ScanNumber(std::size_t pos) const {
  const std::string_view text(text_);
  std::size_t i = pos + 1;
  if (text[pos] == '$') {
    while (i < text.size() && IsNumber(text[i]) && text[i] != '$') ++i;
    return i;
  }
  auto digit = [&](std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
  while (digit(i)) ++i;
  // A point belongs to the number only if a digit follows it, so "1..2" reads as "1" and then the
  // dots.
  if (i + 1 < text.size() && text[i] == '.' && digit(i + 1)) {
    i += 2;
    while (digit(i)) ++i;
  }
  // An exponent counts only when digits follow its optional sign: "1.5e+3x" reads as "1.5e+3",
  // while in "2ex" the number is just "2".
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (digit(j)) {
      i = j;
      while (digit(i)) ++i;
    }
  }
  return i;
}

}  // namespace strand
