/*
 * Converts form text back into binary form data. A Lexer turns the text into tokens and counts
 * lines for error messages. TextReader keeps one token of lookahead in token_, advances after
 * using each one, and appends the binary stream to out_ as it goes. ConvertObject, ConvertProperty
 * and ConvertValue recurse through nested objects, lists and collections, each guarded against
 * nesting too deep. Strings are written as ANSI, UTF-8 or wide strings, and integers take the
 * fewest bytes, in the value types that BinaryReader reads.
 */
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/rtl/ascii.h"
#include "platform/rtl/form_stream.h"
#include "platform/rtl/form_values.h"

namespace rtl {
namespace {

enum class Tok { End, Ident, Integer, Float, String, Symbol, Binary };

struct Token {
  Tok kind = Tok::End;
  // A float token keeps its s, c or d suffix, lower-cased, at the end of text.
  std::string text;      // identifier, number, symbol or hex digits
  std::u16string chars;  // a string's characters
  // Set before the token is read, so it is the line on which the token starts.
  int line = 1;
};

// Splits form text into tokens: names, numbers (with an optional s, c or d suffix),
// strings made of quoted parts and #n codes, symbols, and the hex digits between braces.
class Lexer {
 public:
  Lexer(std::string_view text, const AnsiCodePage& code_page) : text_(text), code_page_(code_page) {}

  Token Next() {
    SkipBlanks();
    Token token;
    token.line = line_;
    // At the end of the text the default Tok::End is returned, carrying the last line number.
    if (pos_ >= text_.size()) return token;
    const char c = text_[pos_];
    if (IsNameStart(c)) {
      token.kind = Tok::Ident;
      const std::size_t start = pos_;
      while (pos_ < text_.size() && (IsNameStart(text_[pos_]) || IsDigit(text_[pos_]))) ++pos_;
      // Names continue with digits but not dots. A dotted name comes out as names and "." symbols,
      // which TextReader joins.
      token.text = std::string(text_.substr(start, pos_ - start));
    } else if (IsDigit(c) ||
               ((c == '-' || c == '+') && pos_ + 1 < text_.size() &&
                (IsDigit(text_[pos_ + 1]) || text_[pos_ + 1] == '.')) ||
               c == '$') {
      // A sign starts a number only when a digit or point follows it, so "-" anywhere else is a
      // symbol.
      Number(token);
    } else if (c == '\'' || c == '#') {
      String(token);
    } else if (c == '{') {
      Binary(token);
    } else {
      token.kind = Tok::Symbol;
      token.text = std::string(1, c);
      ++pos_;
    }
    return token;
  }

  int Line() const { return line_; }

 private:
  static bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  [[noreturn]] void Fail(const std::string& what) const {
    throw EFormError("line " + std::to_string(line_) + ": " + what);
  }

  void SkipBlanks() {
    // Every control character and the blank count as blank. Only LF advances the line, so CR LF
    // counts once.
    while (pos_ < text_.size() && static_cast<unsigned char>(text_[pos_]) <= ' ') {
      if (text_[pos_] == '\n') ++line_;
      ++pos_;
    }
  }

  void Number(Token& token) {
    const std::size_t start = pos_;
    if (text_[pos_] == '$') {
      ++pos_;
      while (pos_ < text_.size() && std::isxdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
      // Only hex digits are taken, so "$" alone becomes the token "$", which IntegerValue refuses.
      token.kind = Tok::Integer;
      token.text = std::string(text_.substr(start, pos_ - start));
      return;
    }
    if (text_[pos_] == '-' || text_[pos_] == '+') ++pos_;
    bool is_float = false;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (IsDigit(c)) {
        ++pos_;
      } else if (c == '.' || c == 'e' || c == 'E') {
        // A point or exponent makes the token a float, but their order is not checked here.
        // ConvertFloat fails on text its parsers cannot read.
        is_float = true;
        ++pos_;
        if ((c == 'e' || c == 'E') && pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
      } else {
        break;
      }
    }
    token.text = std::string(text_.substr(start, pos_ - start));
    token.kind = is_float ? Tok::Float : Tok::Integer;
    // A suffix turns even an integer into a float: "12c" is the token "12c" of kind Float.
    if (pos_ < text_.size() && (text_[pos_] == 's' || text_[pos_] == 'S' || text_[pos_] == 'c' || text_[pos_] == 'C' ||
                                text_[pos_] == 'd' || text_[pos_] == 'D')) {
      token.text += AsciiLower(text_[pos_++]);
      token.kind = Tok::Float;
    }
  }

  void String(Token& token) {
    token.kind = Tok::String;
    // Quoted parts and #n codes with nothing between them make one string. For example,
    // 'It''s'#13#10 gives It's followed by CR and LF.
    while (pos_ < text_.size() && (text_[pos_] == '\'' || text_[pos_] == '#')) {
      if (text_[pos_] == '#') {
        token.chars += CharacterCode();
        continue;
      }
      // Each quoted part is decoded through the code page on its own.
      token.chars += code_page_.Decode(QuotedBytes());
    }
  }

  // A character written as #n (decimal) or #$n (hexadecimal), a UTF-16 unit.
  char16_t CharacterCode() {
    ++pos_;  // the "#"
    const bool hex = pos_ < text_.size() && text_[pos_] == '$';
    if (hex) ++pos_;
    const char* begin = text_.data() + pos_;
    std::uint32_t code = 0;
    const auto [end, error] = std::from_chars(begin, text_.data() + text_.size(), code, hex ? 16 : 10);
    // One #n is a single UTF-16 unit, so codes above 0xFFFF fail. Both #65 and #$41 give A.
    if (end == begin || error != std::errc() || code > 0xFFFF) Fail("a character code #n was expected");
    pos_ += static_cast<std::size_t>(end - begin);
    return static_cast<char16_t>(code);
  }

  // The bytes between a pair of quotes, a doubled quote standing for one. The text is in
  // the code page, whose bytes after a lead byte are never quotes or line breaks.
  std::string QuotedBytes() {
    std::string bytes;
    ++pos_;  // the opening quote
    while (true) {
      // A line break inside quotes fails; a long string is written as parts joined with "+".
      if (pos_ >= text_.size() || text_[pos_] == '\r' || text_[pos_] == '\n')
        Fail("the string is not closed on its line");
      if (text_[pos_] == '\'') {
        if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
          bytes += '\'';
          pos_ += 2;
          continue;
        }
        ++pos_;
        return bytes;
      }
      bytes += text_[pos_++];
    }
  }

  void Binary(Token& token) {
    token.kind = Tok::Binary;
    ++pos_;
    while (true) {
      // Blanks and line breaks between digits are skipped, so binary data can run over many lines.
      SkipBlanks();
      if (pos_ >= text_.size()) Fail("the binary data is not closed with }");
      if (text_[pos_] == '}') {
        ++pos_;
        break;
      }
      if (!std::isxdigit(static_cast<unsigned char>(text_[pos_])))
        Fail("a hexadecimal digit was expected in binary data");
      token.text += text_[pos_++];
    }
    // Two digits make one byte, so an odd count cannot be converted.
    if (token.text.size() % 2 != 0) Fail("binary data has an odd number of hexadecimal digits");
  }

  std::string_view text_;
  const AnsiCodePage& code_page_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

// Reads the tokens and writes binary form data.
class TextReader {
 public:
  TextReader(std::string_view text, const AnsiCodePage& code_page, const std::set<std::u16string>* utf8_strings)
      : lexer_(text, code_page), code_page_(code_page), utf8_strings_(utf8_strings) {
    // Reads the first token, so token_ is filled before Convert runs.
    Advance();
  }

  std::string Convert() {
    out_ = "TPF0";
    ConvertObject();
    // Only the end of the text may follow the top object's closing end.
    if (token_.kind != Tok::End) Fail("text follows the last 'end'");
    return std::move(out_);
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw EFormError("line " + std::to_string(token_.line) + ": " + what);
  }

  void Advance() { token_ = lexer_.Next(); }
  bool IsSymbol(char c) const { return token_.kind == Tok::Symbol && token_.text.size() == 1 && token_.text[0] == c; }
  bool IsWord(std::string_view word) const { return token_.kind == Tok::Ident && SameText(token_.text, word); }
  void ExpectSymbol(char c) {
    if (!IsSymbol(c)) Fail(std::string("'") + c + "' was expected");
    Advance();
  }
  std::string ExpectName() {
    if (token_.kind != Tok::Ident) Fail("a name was expected");
    std::string name = token_.text;
    Advance();
    return name;
  }

  void Byte(std::uint8_t b) { out_ += static_cast<char>(b); }
  void Unsigned(std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out_ += static_cast<char>((v >> (8 * i)) & 0xFF);
  }
  void ShortString(const std::string& s) {
    // The message quotes only the first 20 characters.
    if (s.size() > 255) Fail("'" + s.substr(0, 20) + "...' is longer than 255 characters");
    Byte(static_cast<std::uint8_t>(s.size()));
    out_ += s;
  }
  void Integer(std::int64_t v) {
    // The smallest type that holds the value is used: 100 is vaInt8 64, 200 is vaInt16 C8 00, -129
    // is vaInt16 7F FF, and 70000 is vaInt32.
    if (v >= -128 && v <= 127) {
      Byte(vaInt8), Unsigned(static_cast<std::uint64_t>(v), 1);
    } else if (v >= -32768 && v <= 32767) {
      Byte(vaInt16), Unsigned(static_cast<std::uint64_t>(v), 2);
    } else if (v >= INT32_MIN && v <= INT32_MAX) {
      Byte(vaInt32), Unsigned(static_cast<std::uint64_t>(v), 4);
    } else {
      Byte(vaInt64), Unsigned(static_cast<std::uint64_t>(v), 8);
    }
  }
  std::int64_t IntegerValue() {
    if (token_.kind != Tok::Integer) Fail("an integer was expected");
    std::string_view text = token_.text;
    std::int64_t value = 0;
    std::from_chars_result result{};
    // "$FFFFFFFFFFFFFFFF" gives the bits of -1, which Integer stores as vaInt8. "$FFFFFFFF" gives
    // 4294967295, which needs vaInt64.
    if (text.front() == '$') {  // hexadecimal: the bits of an unsigned value
      std::uint64_t bits = 0;
      result = std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16);
      value = static_cast<std::int64_t>(bits);
    } else {
      // from_chars takes no leading "+", so it is dropped here, while a "-" is kept and parsed.
      if (text.front() == '+') text.remove_prefix(1);
      result = std::from_chars(text.data(), text.data() + text.size(), value);
    }
    // The whole token must be consumed, so a value outside int64 or any leftover character fails.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
      Fail("'" + token_.text + "' is not an integer");
    }
    Advance();
    return value;
  }

  // A nesting guard whose refusal says where it happened.
  NestingGuard Nest() {
    return NestingGuard(depth_, [this](const std::string& what) { Fail(what); });
  }

  void ConvertObject() {
    const NestingGuard nest = Nest();
    std::uint8_t flags = 0;
    if (IsWord("inherited")) {
      flags = kInherited;
    } else if (IsWord("inline")) {
      flags = kInline;
    } else if (!IsWord("object")) {
      Fail("'object', 'inherited' or 'inline' was expected");
    }
    Advance();
    std::string object_name;
    // Without a colon the single name is the class, and the object name stays empty, which is
    // written as a zero length.
    std::string class_name = ExpectName();
    std::int64_t child_pos = 0;
    if (IsSymbol(':')) {
      Advance();
      object_name = class_name;
      class_name = ExpectName();
      // A child position is read only in the form "Name: Class [n]".
      if (IsSymbol('[')) {
        Advance();
        child_pos = IntegerValue();
        ExpectSymbol(']');
        flags |= kChildPos;
      }
    }
    // The flags byte is written only when some flag is set; its high nibble 0xF0 is what
    // BinaryReader takes as the mark of a flags prefix.
    if (flags != 0) {
      Byte(0xF0 | flags);
      if (flags & kChildPos) Integer(child_pos);
    }
    ShortString(class_name);
    ShortString(object_name);
    while (!IsWord("end") && !IsWord("object") && !IsWord("inherited") && !IsWord("inline")) ConvertProperty();
    // Properties stop at "end" or at a word that opens a child object. This zero closes the
    // properties, the children follow, and a second zero closes the object.
    Byte(0);
    while (!IsWord("end")) ConvertObject();
    Advance();
    Byte(0);
  }

  void ConvertProperty() {
    if (token_.kind == Tok::End) Fail("'end' was expected");
    std::string name = ExpectName();
    // Dotted property names such as Font.Name are joined into one short string.
    while (IsSymbol('.')) {
      Advance();
      name += "." + ExpectName();
    }
    ShortString(name);
    ExpectSymbol('=');
    ConvertValue();
  }

  void ConvertValue() {
    switch (token_.kind) {
      case Tok::Integer:
        return Integer(IntegerValue());
      case Tok::Float:
        return ConvertFloat();
      case Tok::String:
        return ConvertString();
      case Tok::Binary:
        return ConvertBinary();
      case Tok::Ident:
        return ConvertIdent();
      case Tok::Symbol:
        // A leading dot starts an identifier value that has no first name.
        if (IsSymbol('.')) return ConvertIdent();  // a name with a leading dot, as in ".Owner"
        if (IsSymbol('[')) return ConvertSet();
        if (IsSymbol('(')) return ConvertList();
        if (IsSymbol('<')) return ConvertCollection();
        break;
      case Tok::End:
        break;
    }
    Fail("a value was expected");
  }

  void ConvertFloat() {
    std::string text = token_.text;
    const char suffix = text.back();
    // The suffix is dropped before parsing; a number without one becomes a 10-byte extended.
    if (suffix == 's' || suffix == 'c' || suffix == 'd') text.pop_back();
    if (suffix == 's') {
      const auto bits = ParseSingle(text);
      if (!bits) Fail("'" + token_.text + "' is not a number");
      Byte(vaSingle), Unsigned(*bits, 4);
    } else if (suffix == 'c') {
      const auto value = ParseCurrency(text);
      if (!value) Fail("'" + token_.text + "' is not a number");
      Byte(vaCurrency), Unsigned(static_cast<std::uint64_t>(*value), 8);
    } else if (suffix == 'd') {
      const auto bits = ParseDouble(text);
      if (!bits) Fail("'" + token_.text + "' is not a number");
      Byte(vaDate), Unsigned(*bits, 8);
    } else {
      const auto bytes = ParseExtended(text);
      if (!bytes) Fail("'" + token_.text + "' is not a number");
      Byte(vaExtended);
      out_ += *bytes;
    }
    Advance();
  }

  void ConvertString() {
    std::u16string chars = token_.chars;
    Advance();
    // Parts joined by "+", even across lines, become one string.
    while (IsSymbol('+')) {
      Advance();
      if (token_.kind != Tok::String) Fail("a string was expected after '+'");
      chars += token_.chars;
      Advance();
    }
    // An ANSI string is written when the code page can encode every character. Otherwise UTF-8 is
    // used only for strings in utf8_strings (those noted when binary data was read), and a wide
    // string for all the rest.
    if (const std::optional<std::string> ansi = code_page_.Encode(chars)) return AnsiString(*ansi);
    if (utf8_strings_ && utf8_strings_->count(chars) != 0) {
      const std::string utf8 = Utf16ToUtf8(chars);
      Byte(vaUTF8String);
      Unsigned(utf8.size(), 4);
      out_ += utf8;
      return;
    }
    // A wide string stores its count of UTF-16 units, then each unit low byte first.
    Byte(vaWString);
    Unsigned(chars.size(), 4);
    for (char16_t c : chars) Unsigned(c, 2);
  }

  void AnsiString(const std::string& bytes) {
    // Above 255 bytes the one-byte length cannot hold the size: 300 bytes give vaLString with the
    // length 2C 01 00 00.
    if (bytes.size() > 255) {
      Byte(vaLString);
      Unsigned(bytes.size(), 4);
    } else {
      Byte(vaString);
      Byte(static_cast<std::uint8_t>(bytes.size()));
    }
    out_ += bytes;
  }

  void ConvertIdent() {
    static const std::pair<const char*, ValueType> kWords[] = {
        {"True", vaTrue}, {"False", vaFalse}, {"nil", vaNil}, {"Null", vaNull}};
    for (const auto& [word, type] : kWords) {
      // These four words become value types with no payload rather than identifiers.
      if (IsWord(word)) {
        Byte(type);
        return Advance();
      }
    }
    std::string ident;
    if (token_.kind == Tok::Ident) {
      ident = token_.text;
      Advance();
    }
    while (IsSymbol('.')) {
      Advance();
      ident += "." + ExpectName();
    }
    Byte(vaIdent);
    // An identifier longer than 255 characters fails in ShortString.
    ShortString(ident);
  }

  void ConvertSet() {
    Advance();
    Byte(vaSet);
    // Each name is written as a short string. The closing zero byte reads back as a name of length
    // zero, which ends the set.
    while (!IsSymbol(']')) {
      ShortString(ExpectName());
      if (IsSymbol(','))
        Advance();
      else if (!IsSymbol(']'))
        Fail("',' or ']' was expected");
    }
    Advance();
    Byte(0);
  }

  void ConvertList() {
    const NestingGuard nest = Nest();
    Advance();
    Byte(vaList);
    // Values follow with no separator until ")". Reaching the end of the text fails rather than
    // looping.
    while (!IsSymbol(')')) {
      if (token_.kind == Tok::End) Fail("')' was expected");
      ConvertValue();
    }
    Advance();
    Byte(0);
  }

  void ConvertCollection() {
    const NestingGuard nest = Nest();
    Advance();
    Byte(vaCollection);
    while (!IsSymbol('>')) {
      // An item's optional bracketed index is written as an integer before the vaList that opens
      // its properties.
      if (!IsWord("item")) Fail("'item' or '>' was expected");
      Advance();
      if (IsSymbol('[')) {
        Advance();
        Integer(IntegerValue());
        ExpectSymbol(']');
      }
      // Each item's properties run until "end" and are closed by a zero byte. Another zero byte
      // after ">" closes the collection.
      Byte(vaList);
      while (!IsWord("end")) ConvertProperty();
      Advance();
      Byte(0);
    }
    Advance();
    Byte(0);
  }

  void ConvertBinary() {
    const std::string& hex = token_.text;
    Byte(vaBinary);
    // The length counts bytes: "0AFF" gives 2 bytes, 0A and FF.
    Unsigned(hex.size() / 2, 4);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
      unsigned byte = 0;
      std::from_chars(hex.data() + i, hex.data() + i + 2, byte, 16);  // the lexer took hexadecimal digits only
      out_ += static_cast<char>(byte);
    }
    Advance();
  }

  Lexer lexer_;
  const AnsiCodePage& code_page_;
  const std::set<std::u16string>* utf8_strings_;  // not owned; may be nullptr
  Token token_;
  std::string out_;
  int depth_ = 0;
};

}  // namespace

std::string ObjectTextToBinary(std::string_view text, const AnsiCodePage& code_page,
                               const std::set<std::u16string>* utf8_strings) {
  return TextReader(text, code_page, utf8_strings).Convert();
}

}  // namespace rtl
