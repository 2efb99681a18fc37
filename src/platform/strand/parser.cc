#include "platform/strand/parser.h"

#include <algorithm>

#include "platform/rtl/ascii.h"

namespace strand {

int QvCmpStrings(std::string_view a, std::string_view b) { return rtl::CompareText(a, b); }

void TLexemTable::Add(std::string lexem, int code) { entries_.emplace_back(std::move(lexem), code); }

void TLexemTable::Sort() {
  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const auto& a, const auto& b) { return QvCmpStrings(a.first, b.first) < 0; });
}

int TLexemTable::Find(std::string_view lexem) const {
  const auto it = std::lower_bound(entries_.begin(), entries_.end(), lexem,
                                   [](const auto& e, std::string_view l) { return QvCmpStrings(e.first, l) < 0; });
  return it != entries_.end() && QvCmpStrings(it->first, lexem) == 0 ? it->second : 0;
}

TParser::TParser(std::string text) : text_(std::move(text)) {}

void TParser::SetText(std::string text) {
  text_ = std::move(text);
  pos_ = prev_pos_ = 0;
}

bool TParser::IsAlpha(char c) const { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

bool TParser::IsNumber(char c) const { return c >= '0' && c <= '9'; }

int TParser::GetNext(std::string& lexem) {
  std::string_view view;
  const int code = GetNext(view);
  lexem.assign(view);
  return code;
}

int TParser::GetNext(std::string_view& lexem) {
  prev_pos_ = pos_;
  const std::size_t start = pos_;
  if (start >= text_.size()) {
    lexem = {};
    return lex::End;
  }
  const std::string_view text(text_);
  const char c = text[start];
  int code = lex::Other;
  if (text.compare(start, CommentBegin.size(), CommentBegin) == 0 || text.compare(start, 2, "(*") == 0 ||
      text.compare(start, 2, "//") == 0) {
    pos_ = ScanComment(start);
    code = lex::Comment;
  } else if (c == '\r' || c == '\n') {
    pos_ = start + (c == '\r' && start + 1 < text.size() && text[start + 1] == '\n' ? 2 : 1);
    code = lex::LineBreak;
  } else if (IsBlank(c)) {
    pos_ = start + 1;
    while (pos_ < text.size() && IsBlank(text[pos_])) ++pos_;
    code = lex::Blank;
  } else if (IsStringQuote(c)) {
    pos_ = ScanString(start);
    if (!StringQuotes) {
      lexem = value_;
      return lex::String;
    }
    code = lex::String;
  } else if (IsAlpha(c)) {
    pos_ = start + 1;
    while (pos_ < text.size() && (IsAlpha(text[pos_]) || (text[pos_] >= '0' && text[pos_] <= '9'))) ++pos_;
    code = lex::Identifier;
    if (KeywordLexems) {
      if (const int keyword = KeywordLexems->Find(text.substr(start, pos_ - start))) code = keyword;
    }
  } else if ((c >= '0' && c <= '9') || (c == '$' && IsNumber(c))) {
    pos_ = ScanNumber(start);
    code = lex::Number;
  } else {
    pos_ = start + 1;
    if (IsSymbol(c) && SymbolLexems) {
      if (const int symbol = SymbolLexems->Find(text.substr(start, 1))) code = symbol;
    }
  }
  lexem = text.substr(start, pos_ - start);
  return code;
}

// A comment ends after its closing bracket, or at the end of the text when it has
// none; a "//" comment ends before the line break.
std::size_t TParser::ScanComment(std::size_t pos) const {
  const std::string_view text(text_);
  if (text.compare(pos, 2, "//") == 0) {
    const std::size_t end = text.find_first_of("\r\n", pos);
    return end == std::string_view::npos ? text.size() : end;
  }
  const bool paren = text.compare(pos, 2, "(*") == 0;
  const std::string_view close = paren ? std::string_view("*)") : std::string_view(CommentEnd);
  const std::size_t end = text.find(close, pos + (paren ? 2 : CommentBegin.size()));
  return end == std::string_view::npos ? text.size() : end + close.size();
}

// A literal ends after its closing quote (a doubled quote stands for one), or before
// the line break when it is not closed on its line.
std::size_t TParser::ScanString(std::size_t pos) {
  const std::string_view text(text_);
  const char quote = text[pos];
  value_.clear();
  std::size_t i = pos + 1;
  while (i < text.size() && text[i] != '\r' && text[i] != '\n') {
    if (text[i] == quote) {
      if (i + 1 < text.size() && text[i + 1] == quote) {
        value_ += quote;
        i += 2;
        continue;
      }
      return i + 1;
    }
    value_ += text[i++];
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
  if (i + 1 < text.size() && text[i] == '.' && digit(i + 1)) {
    i += 2;
    while (digit(i)) ++i;
  }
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
