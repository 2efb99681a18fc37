/*
 * Sets up the Object Pascal scanner: two lexeme tables built once on first use and shared by all
 * instances, brace comments, quoted strings, and character tests for symbols and numbers.
 */
#include "shiftwell/pas_parser.h"

namespace shiftwell {
namespace {

strand::TLexemTable MakeSymbolTable() {
  strand::TLexemTable table;
  const char symbols[] = "!\"#%&'()*+,-./:;<=>?@[\\]^_`";
  // Codes follow the string's order from 1: '.' at index 12 gets 13 and ';' at index 15 gets 16,
  // matching pas::Dot and pas::Semicolon.
  for (int i = 0; symbols[i] != '\0'; ++i) table.Add(std::string(1, symbols[i]), i + 1);
  table.Sort();
  return table;
}

strand::TLexemTable MakeKeywordTable() {
  strand::TLexemTable table;
  int code = pas::End;
  // Keywords take consecutive codes from pas::End in this order, so the list must stay in step
  // with the pas constants.
  for (const char* keyword : {"END", "INHERITED", "INLINE", "ITEM", "OBJECT", "USES"}) table.Add(keyword, code++);
  table.Sort();
  return table;
}

}  // namespace

const strand::TLexemTable& PasSymbolLexems() {
  static const strand::TLexemTable table = MakeSymbolTable();
  return table;
}

const strand::TLexemTable& PasKeywordLexems() {
  static const strand::TLexemTable table = MakeKeywordTable();
  return table;
}

TPasParser::TPasParser(std::string text) : TParser(std::move(text)) {
  SymbolLexems = &PasSymbolLexems();
  KeywordLexems = &PasKeywordLexems();
  CommentBegin = "{";
  CommentEnd = "}";
  StringQuotes = true;
  static const auto classes = ComputeClassTable();  // the same for every Pascal scanner
  UseClassTable(classes);
}

bool TPasParser::IsSymbol(char c) const {
  // '$' is left out here because IsNumber takes it as part of a number.
  return (c >= '!' && c <= '/' && c != '$') || (c >= ':' && c <= '@') || (c >= '[' && c <= '^') || c == '`' ||
         (c >= '{' && c <= '~');
}

bool TPasParser::IsNumber(char c) const {
  return c == '$' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

}  // namespace shiftwell
