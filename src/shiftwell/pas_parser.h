#pragma once

#include <string>

#include "platform/strand/parser.h"

namespace shiftwell {

// Token codes of Object Pascal text besides the scanner's own.
namespace pas {
constexpr int Semicolon = 16;
constexpr int Dot = 13;
constexpr int End = 28, Inherited = 29, Inline = 30, Item = 31, Object = 32, Uses = 33;
}  // namespace pas

// The symbol table (27 single characters, codes 1 to 27) and the keyword table (END,
// INHERITED, INLINE, ITEM, OBJECT, USES: codes 28 to 33), shared by every scanner.
const strand::TLexemTable& PasSymbolLexems();
const strand::TLexemTable& PasKeywordLexems();

// The scanner of Object Pascal source and form text, with string literals returned
// with their quotes unless StringQuotes is turned off.
class TPasParser final : public strand::TParser {
 public:
  explicit TPasParser(std::string text);

 protected:
  bool IsSymbol(char c) const override;
  bool IsNumber(char c) const override;
  bool IsStringQuote(char c) const override { return c == '\''; }
};

}  // namespace shiftwell
