/*
 * Converts binary form data into form text in one forward pass. ObjectBinaryToText builds a
 * BinaryReader, and its Convert checks the signature and reads the top object. ConvertObject,
 * ConvertProperty and ConvertValue call one another recursively, sharing the read position pos_,
 * the indentation level_ and the output buffer out_. Every read goes through Need, so data that is
 * cut short raises EFormError at the current offset. When notes are given, each object's byte
 * range and each UTF-8 string are recorded, so ObjectTextToBinary can later be told which strings
 * to write as UTF-8.
 */
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/rtl/form_stream.h"
#include "platform/rtl/form_values.h"

namespace rtl {
namespace {

// Bytes from 0x80 up pass, so names written in a code page beyond ASCII are kept as they are.
bool IsNameByte(std::uint8_t c) {
  return c >= 0x80 || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
         c == '.';
}

// Reads the binary stream and writes the text, one value at a time.
class BinaryReader {
 public:
  BinaryReader(std::string_view data, const AnsiCodePage& code_page, BinaryFormNotes* notes)
      : data_(data), code_page_(code_page), notes_(notes) {}

  std::string Convert() {
    if (!IsBinaryForm(data_)) throw EFormError("not a binary form: the signature TPF0 is missing");
    // The four signature bytes are skipped, and the top object starts right after them.
    pos_ = 4;
    ConvertObject();
    return std::move(out_);
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw EFormError(what + " at offset " + std::to_string(pos_));
  }

  void Need(std::size_t n) const {
    // Failing here, before any byte is taken, keeps every read within data_ and reports the offset
    // where the data ran out.
    if (data_.size() - pos_ < n) Fail("the form ends too early");
  }

  std::uint8_t Byte() {
    Need(1);
    return static_cast<std::uint8_t>(data_[pos_++]);
  }

  std::uint64_t Unsigned(std::size_t n) {
    Need(n);
    std::uint64_t v = 0;
    // Little-endian: the bytes 34 12 read with n = 2 give 0x1234.
    for (std::size_t i = 0; i < n; ++i)
      v |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(data_[pos_ + i])) << (8 * i);
    pos_ += n;
    return v;
  }

  std::string_view Bytes(std::size_t n) {
    Need(n);
    const std::string_view bytes = data_.substr(pos_, n);
    pos_ += n;
    return bytes;
  }

  // A class, object, property or identifier name. Form text reads a name as letters,
  // digits, "_" and "." (any byte above ASCII too), so a name holding another character
  // would come back as another name or other values: it is refused.
  std::string Name() {
    const std::size_t length = Byte();
    Need(length);
    const std::string_view name = data_.substr(pos_, length);
    for (std::size_t i = 0; i < name.size(); ++i) {
      if (!IsNameByte(static_cast<std::uint8_t>(name[i]))) {
        // Moving pos_ onto the bad byte makes the error's offset point at it rather than at the
        // length byte.
        pos_ += i;
        Fail("a name holds the character #" + std::to_string(static_cast<int>(name[i])));
      }
    }
    pos_ += length;
    return std::string(name);
  }

  std::int64_t Integer(ValueType type) {
    switch (type) {
      case vaInt8:
        // The casts sign-extend: the byte FF read as vaInt8 gives -1, and so does FF FF read as
        // vaInt16.
        return static_cast<std::int8_t>(Byte());
      case vaInt16:
        return static_cast<std::int16_t>(Unsigned(2));
      case vaInt32:
        return static_cast<std::int32_t>(Unsigned(4));
      case vaInt64:
        return static_cast<std::int64_t>(Unsigned(8));
      default:
        Fail("an integer was expected");
    }
  }

  void Write(std::string_view text) { out_ += text; }
  void NewLine() { out_ += "\r\n"; }
  void Indent() { out_.append(2 * static_cast<std::size_t>(level_), ' '); }

  // A nesting guard whose refusal says where it happened.
  NestingGuard Nest() {
    return NestingGuard(depth_, [this](const std::string& what) { Fail(what); });
  }

  void ConvertObject() {
    const NestingGuard nest = Nest();
    // The slot is pushed before any child is read. Objects therefore stay in header order (a
    // parent before its children), and index still names this object after nested calls have
    // pushed theirs.
    std::vector<ObjectBytes>* objects = notes_ ? &notes_->objects : nullptr;
    const std::size_t index = objects ? objects->size() : 0;
    if (objects) objects->push_back({pos_, 0, 0});
    std::uint8_t flags = 0;
    std::int64_t child_pos = 0;
    Need(1);
    // A first byte with all four high bits set is a flags prefix, not a class name length. Its low
    // nibble holds kInherited, kInline and kChildPos, and kChildPos brings an integer with a type
    // byte of its own.
    if ((static_cast<std::uint8_t>(data_[pos_]) & 0xF0) == 0xF0) {
      flags = Byte() & 0x0F;
      if (flags & kChildPos) child_pos = Integer(static_cast<ValueType>(Byte()));
    }
    // Recorded before Name advances, so it points at the length byte of the class name.
    if (objects) (*objects)[index].class_name = pos_;
    const std::string class_name = Name();
    const std::string object_name = Name();
    Indent();
    // inherited wins over inline when both bits are set, and with neither bit the object is
    // written as object.
    Write(flags & kInherited ? "inherited " : flags & kInline ? "inline " : "object ");
    // An empty object name leaves only the class, as in "object TForm1".
    if (!object_name.empty()) Write(object_name + ": ");
    Write(class_name);
    if (flags & kChildPos) Write(" [" + std::to_string(child_pos) + "]");
    NewLine();
    // Properties, one level deeper, run until a zero byte, and child objects then run until a
    // second one. Each ++pos_ below steps over a zero that Peek has already checked is there.
    ++level_;
    while (Peek() != 0) ConvertProperty();
    ++pos_;
    while (Peek() != 0) ConvertObject();
    ++pos_;
    // end is one past the object's closing zero.
    if (objects) (*objects)[index].end = pos_;
    --level_;
    Indent();
    Write("end");
    NewLine();
  }

  std::uint8_t Peek() {
    Need(1);
    return static_cast<std::uint8_t>(data_[pos_]);
  }

  void ConvertProperty() {
    Indent();
    Write(Name());
    Write(" = ");
    ConvertValue();
    NewLine();
  }

  void ConvertValue() {
    const auto type = static_cast<ValueType>(Byte());
    switch (type) {
      case vaList:
        return ConvertList();
      case vaInt8:
      case vaInt16:
      case vaInt32:
      case vaInt64:
        return Write(std::to_string(Integer(type)));
      case vaExtended:
        return Write(FormatExtended(Bytes(10)));
      case vaSingle:
        return Write(FormatSingle(static_cast<std::uint32_t>(Unsigned(4))) + "s");
      case vaCurrency:
        return Write(FormatCurrency(static_cast<std::int64_t>(Unsigned(8))) + "c");
      case vaDate:
        return Write(FormatDouble(Unsigned(8)) + "d");
      case vaDouble:
        return Write(FormatDoubleAsExtended(Unsigned(8)));
      case vaString:
        return WriteString(code_page_.Decode(Bytes(Byte())));
      case vaLString:
        return WriteString(code_page_.Decode(Bytes(Unsigned(4))));
      case vaWString:
        return WriteString(WideChars(Unsigned(4)));
      case vaUTF8String:
        return WriteUtf8String(Utf8ToUtf16(Bytes(Unsigned(4))));
      case vaIdent:
        return Write(Name());
      case vaFalse:
        return Write("False");
      case vaTrue:
        return Write("True");
      case vaNil:
        return Write("nil");
      case vaNull:
        return Write("Null");
      case vaBinary:
        return ConvertBinary();
      case vaSet:
        return ConvertSet();
      case vaCollection:
        return ConvertCollection();
    }
    // Steps back onto the type byte so that the error's offset names it.
    --pos_;
    Fail("unknown value type " + std::to_string(static_cast<int>(type)));
  }

  void ConvertList() {
    const NestingGuard nest = Nest();
    Write("(");
    ++level_;
    // List items follow one per line, one level deeper than "(", until a zero byte; an empty list
    // gives "()".
    while (Peek() != 0) {
      NewLine();
      Indent();
      ConvertValue();
    }
    ++pos_;
    --level_;
    Write(")");
  }

  void ConvertSet() {
    Write("[");
    // A set is a run of names ending in a name of length zero, written as "[a, b]".
    for (bool first = true;; first = false) {
      const std::string item = Name();
      if (item.empty()) break;
      if (!first) Write(", ");
      Write(item);
    }
    Write("]");
  }

  void ConvertCollection() {
    const NestingGuard nest = Nest();
    Write("<");
    ++level_;
    while (Peek() != 0) {
      NewLine();
      Indent();
      Write("item");
      const auto type = static_cast<ValueType>(Byte());
      // An item may carry an integer index before its list, written as "item [2]". Any type other
      // than an integer or a list fails, and an index must be followed by a list.
      if (type != vaList) Write("[" + std::to_string(Integer(type)) + "]"), Expect(vaList);
      NewLine();
      ++level_;
      while (Peek() != 0) ConvertProperty();
      ++pos_;
      --level_;
      Indent();
      Write("end");
    }
    ++pos_;
    --level_;
    Write(">");
  }

  void Expect(ValueType type) {
    // Steps back so that the offset names the byte that was not vaList.
    if (Byte() != type) {
      --pos_;
      Fail("a list was expected");
    }
  }

  void ConvertBinary() {
    const std::size_t count = Unsigned(4);
    const std::string_view bytes = Bytes(count);
    static const char* kHex = "0123456789ABCDEF";
    Write("{");
    ++level_;
    // Each line holds 32 bytes as uppercase hex. For example, 70 bytes make lines of 32, 32 and 6
    // bytes (64, 64 and 12 digits), and no data gives "{}".
    for (std::size_t at = 0; at < bytes.size(); at += 32) {
      NewLine();
      Indent();
      for (std::size_t i = at; i < std::min(bytes.size(), at + 32); ++i) {
        const auto b = static_cast<std::uint8_t>(bytes[i]);
        out_ += kHex[b >> 4];
        out_ += kHex[b & 15];
      }
    }
    --level_;
    Write("}");
  }

  std::u16string WideChars(std::size_t count) {
    const std::string_view bytes = Bytes(count * 2);
    std::u16string chars(count, u'\0');
    for (std::size_t i = 0; i < count; ++i) {
      // Each character is two bytes, low byte first.
      chars[i] = static_cast<char16_t>(static_cast<std::uint8_t>(bytes[2 * i]) |
                                       static_cast<unsigned>(static_cast<std::uint8_t>(bytes[2 * i + 1])) << 8);
    }
    return chars;
  }

  // A UTF-8 string is noted, so that its text can go back as UTF-8.
  void WriteUtf8String(std::u16string chars) {
    WriteString(chars);
    // Inserted after writing, because chars is moved into the set.
    if (notes_) notes_->utf8_strings.insert(std::move(chars));
  }

  // Strings longer than 64 characters start on a line of their own and continue on
  // further lines joined by "+"; printable ASCII stands between quotes, every other
  // character as #n.
  void WriteString(const std::u16string& chars) {
    if (chars.empty()) return Write("''");
    // Continuation lines are indented one level deeper than the property.
    ++level_;
    constexpr std::size_t kLineLength = 64;
    if (chars.size() > kLineLength) {
      NewLine();
      Indent();
    }
    std::size_t line_start = 0;
    for (std::size_t i = 0; i < chars.size();) {
      bool line_break = false;
      if (IsPlain(chars[i])) {
        Write("'");
        // A quoted run stops at a character that is not plain or once 64 characters have been
        // written since the line began. For example, 70 plain characters give 64 quoted
        // characters, then " +", then the last 6 on the next line. A #n code also counts as one
        // character.
        while (i < chars.size() && IsPlain(chars[i]) && i - line_start < kLineLength)
          out_ += static_cast<char>(chars[i++]);
        Write("'");
        line_break = i - line_start >= kLineLength;
      } else {
        Write("#" + std::to_string(chars[i++]));
        line_break = i - line_start >= kLineLength;
      }
      // No " +" follows the last piece, so a string of exactly 64 characters ends on one line.
      if (line_break && i < chars.size()) {
        Write(" +");
        NewLine();
        Indent();
        line_start = i;
      }
    }
    --level_;
  }

  // The quote itself is excluded, so it is written as #39 rather than doubled.
  static bool IsPlain(char16_t c) { return c >= ' ' && c < 127 && c != '\''; }

  std::string_view data_;
  const AnsiCodePage& code_page_;
  BinaryFormNotes* notes_;  // not owned; may be nullptr
  std::size_t pos_ = 0;
  int level_ = 0;  // of indentation
  int depth_ = 0;  // of nesting
  std::string out_;
};

}  // namespace

// Input shorter than four bytes gives a shorter substring, which never equals the signature.
bool IsBinaryForm(std::string_view bytes) { return bytes.substr(0, 4) == "TPF0"; }

std::string ObjectBinaryToText(std::string_view binary, const AnsiCodePage& code_page, BinaryFormNotes* notes) {
  // Cleared first, so no objects or strings from an earlier read remain.
  if (notes) *notes = {};
  return BinaryReader(binary, code_page, notes).Convert();
}

}  // namespace rtl
