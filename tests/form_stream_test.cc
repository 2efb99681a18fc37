/*
 * Checks the form stream converters between designer text and binary form data. It checks them
 * against Free Pascal's converter, against their own round trips, and against hand-built byte
 * sequences. Reference compiles a small Pascal converter once per test run and passes data to it
 * through files in a temporary folder. Small helpers build binary values and print bytes as hex so
 * that mismatches are readable. The tests also cover each error message, which must name the line
 * in text forms or the byte offset in binary forms. They also check the nesting limit of 1000
 * levels in both directions.
 */
#include "platform/rtl/form_stream.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "platform/rtl/form_values.h"
#include "test_support.h"

using testing::HasSubstr;
using testing_support::FixturePath;
using testing_support::ReadTextFile;
using testing_support::RunProgram;
using testing_support::TempDir;
using testing_support::WriteTextFile;

namespace {

// Free Pascal's own converters, compiled once for the test run.
class Reference {
 public:
  // A function-local static, so the compiler runs only on the first call and every later test
  // reuses the built program and its ok flag.
  static Reference& Get() {
    static Reference reference;
    return reference;
  }

  // Every call writes the same "in" file and reads the same "out" file in the one folder, so calls
  // must not overlap. The mode is passed through to formconv; the tests use "t2b" and "b2t".
  std::string Convert(const std::string& mode, const std::string& input) {
    WriteTextFile(dir_ / "in", input);
    const std::vector<std::string> convert = {(dir_ / "formconv").string(), mode, (dir_ / "in").string(),
                                              (dir_ / "out").string()};
    // A failed run returns a marker text instead of throwing, so the comparison that follows fails
    // and shows it.
    if (RunProgram(convert).exit_code != 0) return "(Free Pascal failed)";
    return ReadTextFile(dir_ / "out");
  }

  // Stays false when fpc is missing or the compile fails; tests assert it before they call
  // Convert.
  bool ok = false;

 private:
  // The -FE and -FU options send the executable and the compiled units into the temporary folder,
  // which is where Convert expects formconv.
  Reference() {
    ok = RunProgram({"fpc", "-O1", "-FE" + dir_.path().string(), "-FU" + dir_.path().string(),
                     std::string(VELMORA_SOURCE_DIR) + "/tests/pascal/formconv.pas"})
             .exit_code == 0;
  }
  TempDir dir_;
};

std::string Designer() { return ReadTextFile(FixturePath("forms/designer.txt")); }

// Each byte becomes two uppercase digits, the high nibble first: a byte of 0xAF comes out as "AF".
// Comparing these strings makes a failure print the bytes instead of raw binary.
std::string Hex(std::string_view bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char b : bytes) out += std::string{digits[b >> 4], digits[b & 15]};
  return out;
}

}  // namespace

// The designer form's strings beyond ASCII lie outside Windows-1252, so that both
// converters write them as wide strings.
TEST(FormStream, BinaryMatchesFreePascalsConverter) {
  // Asserting first stops the test when the reference could not be built, instead of comparing
  // against the failure marker.
  ASSERT_TRUE(Reference::Get().ok);
  const std::string text = Designer();
  EXPECT_EQ(Hex(rtl::ObjectTextToBinary(text)), Hex(Reference::Get().Convert("t2b", text)));
}

TEST(FormStream, DesignerTextComesBackAsWritten) {
  const std::string text = Designer();
  // Text to binary and back must reproduce the designer's layout byte for byte, including its line
  // breaks and wrapping.
  EXPECT_EQ(rtl::ObjectBinaryToText(rtl::ObjectTextToBinary(text)), text);
}

TEST(FormStream, BinaryFormsKeepEveryValue) {
  ASSERT_TRUE(Reference::Get().ok);
  const std::string binary = Reference::Get().Convert("t2b", Designer());
  // Free Pascal's binary must survive our text and come back as the same bytes, so no value is
  // lost or changed in kind by the text step.
  EXPECT_EQ(Hex(rtl::ObjectTextToBinary(rtl::ObjectBinaryToText(binary))), Hex(binary));
  // Free Pascal's own text of the same form reads back to the same bytes too.
  const std::string fpc_text = Reference::Get().Convert("b2t", binary);
  EXPECT_EQ(Hex(rtl::ObjectTextToBinary(fpc_text)), Hex(binary));
}

TEST(FormStream, ValuesOnlyDelphiWrites) {
  const std::string text =
      "object A: TA\r\n"
      "  S = 1.5s\r\n"
      "  C = 12.3456c\r\n"
      "  D = 45000.25d\r\n"
      "  V = Null\r\n"
      "  Items = <\r\n"
      "    item[3]\r\n"
      "      X = 1\r\n"
      "    end>\r\n"
      "end\r\n";
  // The suffixes s, c and d, Null and the item index [3] are forms that must keep their kind
  // through binary data and come back written the same way.
  const std::string binary = rtl::ObjectTextToBinary(text);
  EXPECT_EQ(rtl::ObjectBinaryToText(binary), text);
  EXPECT_THAT(Hex(binary), HasSubstr(Hex(std::string("\x01S\x0F", 3))));  // vaSingle
  EXPECT_THAT(Hex(binary), HasSubstr(Hex(std::string("\x01V\x00", 3))));  // vaNull
}

// Each literal must take the smallest integer width that holds it. 127 fits one payload byte; -129
// lies just outside a signed byte and 32768 just outside 16 bits; $FF (255) needs two bytes;
// -2147483649 needs eight.
TEST(FormStream, IntegersTakeTheFewestBytes) {
  const std::pair<const char*, std::string> cases[] = {
      {"127", std::string("\x02\x7F", 2)},
      {"-129", std::string("\x03\x7F\xFF", 3)},
      {"32768", std::string("\x04\x00\x80\x00\x00", 5)},
      {"$FF", std::string("\x03\xFF\x00", 3)},
      {"-2147483649", std::string("\x13\xFF\xFF\xFF\x7F\xFF\xFF\xFF\xFF", 9)},
  };
  for (const auto& [value, encoded] : cases) {
    // Offset 11 is the value's type byte. It comes after "TPF0" (4 bytes), the length-prefixed
    // class "TA" (3), the name "A" (2) and the property name "X" (2).
    const std::string binary = rtl::ObjectTextToBinary(std::string("object A: TA\r\n  X = ") + value + "\r\nend\r\n");
    EXPECT_EQ(Hex(binary.substr(11, encoded.size())), Hex(encoded)) << value;
  }
}

TEST(FormStream, WiderAndUtf8StringsAndDoublesReadBack) {
  // A form with a UTF-8 string, a double and a wide string that fits a byte string.
  std::string binary = "TPF0";
  // The literal is split after each hex escape, because "\x01A" in one piece would be read as the
  // single escape \x01A.
  binary +=
      "\x02TA\x01"
      "A";
  // Property U holds a UTF-8 value with a four-byte length of 5: "caf" plus the two bytes of é.
  binary +=
      "\x01U"
      "\x14" +
      std::string("\x05\x00\x00\x00", 4) + "caf\xC3\xA9";
  // Property D holds eight bytes, which the expected text below reads as the double 1.5.
  binary += std::string(
                "\x01"
                "D"
                "\x15",
                3) +
            std::string("\x00\x00\x00\x00\x00\x00\xF8\x3F", 8);
  // Property W holds a wide string of 2 characters stored as UTF-16 low byte first; every
  // character fits a byte string.
  binary += std::string(
      "\x01W\x12\x02\x00\x00\x00"
      "h\x00i\x00",
      11);
  // Two zero bytes end the object's property list and then its list of children.
  binary += std::string("\x00\x00", 2);
  const std::string text = rtl::ObjectBinaryToText(binary);
  // Characters beyond ASCII show as #n codes, the wide string shows as a plain quoted string, and
  // the double is written with 18 decimals.
  EXPECT_EQ(text, "object A: TA\r\n  U = 'caf'#233\r\n  D = 1.500000000000000000\r\n  W = 'hi'\r\nend\r\n");
  EXPECT_EQ(rtl::ObjectBinaryToText(rtl::ObjectTextToBinary(text)), text);
}

namespace {

// Binary form data of one object with one property holding the value given as bytes.
std::string OneValueForm(const std::string& value) {
  // The 11 header bytes run up to the value's type byte: signature, class TA, object A and
  // property S. The split literals keep "A" and "S" from joining the hex escapes before them.
  return std::string(
             "TPF0\x02TA\x01"
             "A\x01"
             "S",
             11) +
         value + std::string("\x00\x00", 2);
}

// The length is one byte, so this helper fits only values of up to 255 bytes.
std::string AnsiValue(const std::string& bytes) {
  return "\x06" + std::string(1, static_cast<char>(bytes.size())) + bytes;
}

// The count is four bytes little-endian in UTF-16 units; only the low byte is set, so at most 255
// units. Each unit follows, low byte first.
std::string WideValue(const std::u16string& chars) {
  std::string value = "\x12" + std::string(1, static_cast<char>(chars.size())) + std::string(3, '\0');
  for (char16_t c : chars) value += std::string{static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
  return value;
}

// Unlike WideValue, the four-byte length counts bytes, not characters.
std::string Utf8Value(const std::string& utf8) {
  return "\x14" + std::string(1, static_cast<char>(utf8.size())) + std::string(3, '\0') + utf8;
}

}  // namespace

// A project's ANSI strings keep their bytes from binary to text and back, whatever its
// code page; the code page decides only which characters the text shows.
TEST(FormStream, AnsiStringsComeBackWithTheirBytes) {
  // The same bytes read as different text under different pages: the first two cases share bytes
  // but differ in code page, so the #n codes differ.
  const struct {
    int code_page;
    std::string value;  // as binary form data
    const char* text;   // the property's value in form text
  } cases[] = {
      {1251, AnsiValue("\xCF\xF0\xE8\xE2\xE5\xF2"), "#1055#1088#1080#1074#1077#1090"},
      {1252, AnsiValue("\xCF\xF0\xE8\xE2\xE5\xF2"), "#207#240#232#226#229#242"},  // cp1251 bytes, default page
      {1250, AnsiValue("sz\xE9p \xF5"), "'sz'#233'p '#337"},
      {950, AnsiValue("\xA4\xA4\xA4\xE5"), "#20013#25991"},
      {936, AnsiValue("\xC4\xE3\xBA\xC3"), "#20320#22909"},
      {932, AnsiValue("\x93\xFA\x96\x7B"), "#26085#26412"},
      {1252, AnsiValue(""), "''"},
      // Characters outside the code page stay wide, or UTF-8 where they were.
      {1252, WideValue(u"\u041F\u0440"), "#1055#1088"},
      {1251, WideValue(u"caf\u00E9"), "'caf'#233"},
      {1252, Utf8Value("\xD0\x9F"), "#1055"},
  };
  for (const auto& c : cases) {
    const rtl::AnsiCodePage& page = rtl::AnsiCodePage::Get(c.code_page);
    const std::string binary = OneValueForm(c.value);
    // The notes gathered while reading are passed to the writer, so the round trip can write back
    // the string kinds the binary had, including the UTF-8 case.
    rtl::BinaryFormNotes notes;
    const std::string text = rtl::ObjectBinaryToText(binary, page, &notes);
    EXPECT_EQ(text, std::string("object A: TA\r\n  S = ") + c.text + "\r\nend\r\n") << c.code_page;
    EXPECT_EQ(Hex(rtl::ObjectTextToBinary(text, page, &notes.utf8_strings)), Hex(binary)) << c.text;
  }
}

// Strings of 256 bytes and more are long strings; the length counts bytes, not characters.
TEST(FormStream, AnsiStringKindFollowsTheByteCount) {
  // Each "\xA4\xA4" is one double-byte Big5 character, so the 128 repeats give 128 characters but
  // 256 bytes, one past the short-string limit.
  const rtl::AnsiCodePage& big5 = rtl::AnsiCodePage::Get(950);
  std::string text = "object A: TA\r\n  S = '";
  for (int i = 0; i < 128; ++i) text += "\xA4\xA4";
  const std::string binary = rtl::ObjectTextToBinary(text + "'\r\nend\r\n", big5);
  // Offset 9 skips "TPF0", class TA and object A; then comes the name S, the type byte and a
  // four-byte length of 256.
  EXPECT_EQ(Hex(binary.substr(9, 6)), Hex(std::string("\x01S\x0C\x00\x01\x00", 6)));  // vaLString of 256 bytes
  EXPECT_EQ(Hex(rtl::ObjectTextToBinary("object A: TA\r\n  S = #8364\r\nend\r\n").substr(9, 4)),
            Hex(std::string("\x01S\x06\x01", 4)));  // a wide character that Windows-1252 holds
  // #3585 has no Big5 encoding, so it must be written as a wide string.
  EXPECT_EQ(Hex(rtl::ObjectTextToBinary("object A: TA\r\n  S = #3585\r\nend\r\n", big5).substr(9, 3)),
            Hex(std::string("\x01S\x12", 3)));
}

// Extended values as the designer writes them: 16 significant digits, 18 decimals.
TEST(FormStream, ExtendedValuesHaveTheDesignersDigits) {
  // Each pair maps what the text says to what comes back. At most 16 significant digits are kept
  // and fixed notation pads to 18 decimals. Values too large or too small switch to E notation.
  const std::pair<const char*, const char*> cases[] = {
      {"39207.445870763889999466", "39207.445870763890000000"},
      {"0.1", "0.100000000000000000"},
      {"-2.5", "-2.500000000000000000"},
      {"0.0", "0.000000000000000000"},
      {"123456789012345678.0", "1.234567890123457E17"},
      {"0.000012345678901234567", "1.234567890123457E-5"},
      {"1E-30", "1E-30"},
  };
  for (const auto& [written, designer] : cases) {
    const std::string text = std::string("object A: TA\r\n  X = ") + written + "\r\nend\r\n";
    EXPECT_EQ(rtl::ObjectBinaryToText(rtl::ObjectTextToBinary(text)),
              std::string("object A: TA\r\n  X = ") + designer + "\r\nend\r\n");
  }
}

// Forms nested past the limit are refused with a message instead of exhausting the stack.
TEST(FormStream, DeepNestingIsRefused) {
  // 5000 levels of objects and 5000 open parentheses in a list value both lie far past the limit
  // of 1000.
  std::string text, lists;
  for (int i = 0; i < 5000; ++i) text += "object A: TA\r\n";
  for (int i = 0; i < 5000; ++i) text += "end\r\n";
  for (int i = 0; i < 5000; ++i) lists += "(";
  const std::string cases[] = {text, "object A: TA\r\n  X = " + lists + "\r\nend\r\n"};
  for (const std::string& form : cases) {
    try {
      rtl::ObjectTextToBinary(form);
      ADD_FAILURE();
    } catch (const rtl::EFormError& e) {
      EXPECT_THAT(e.what(), HasSubstr("the form nests deeper than 1000 levels"));
    }
  }
  std::string binary = "TPF0";
  // 5000 objects opened one inside another with empty names and no properties; the trailing zero
  // bytes close each level.
  for (int i = 0; i < 5000; ++i) binary += std::string("\x02TA\x00\x00", 5);
  binary += std::string(5000, '\0');
  try {
    rtl::ObjectBinaryToText(binary);
    ADD_FAILURE();
  } catch (const rtl::EFormError& e) {
    EXPECT_THAT(e.what(), HasSubstr("the form nests deeper than 1000 levels"));
  }
  // The top object plus 999 nested ones make exactly 1000 levels, which must still pass both ways,
  // so the limit is inclusive.
  std::string nested = "object A: TA\r\n";  // 1,000 levels still convert
  for (int i = 1; i < 1000; ++i) nested += "object A: TA\r\n";
  for (int i = 0; i < 1000; ++i) nested += "end\r\n";
  EXPECT_NO_THROW(rtl::ObjectBinaryToText(rtl::ObjectTextToBinary(nested)));
}

TEST(FormStream, NamesWithALeadingDotReadBack) {
  const std::string text = "object A: TA\r\n  Controller = .Owner\r\n  Link = .Owner.Site\r\nend\r\n";
  // Names that start with a dot must be written and read back as names.
  EXPECT_EQ(rtl::ObjectBinaryToText(rtl::ObjectTextToBinary(text)), text);
}

TEST(FormStream, BrokenBinaryFormsSayWhere) {
  const std::string good = rtl::ObjectTextToBinary(Designer());
  // The cases cover a truncated signature, data cut in half, an unknown type byte, and a length
  // far past the end. The last three hold characters in names that text could not carry.
  const std::pair<std::string, std::string> cases[] = {
      {"TPF", "not a binary form"},
      {good.substr(0, good.size() / 2), "the form ends too early at offset"},
      {std::string("TPF0\x02TA\x01"
                   "A\x01X\x63",
                   13),
       "unknown value type 99 at offset 11"},
      {std::string("TPF0\x02TA\x01"
                   "A\x01X\x0C\xFF\xFF\xFF\x7F",
                   16),
       "the form ends too early"},
      // Form text would read these characters as blanks or separators, changing names or values.
      {std::string("TPF0\x02TA\x03"
                   "A\x01"
                   "B\x00\x00",
                   13),
       "a name holds the character #1 at offset 9"},
      {std::string("TPF0\x02TA\x01"
                   "A\x04LCT \x0D\x00\x00",
                   17),
       "a name holds the character #32 at offset 13"},
      {std::string("TPF0\x02TA\x01"
                   "A\x01S\x0B\x03"
                   "a,b\x00\x00\x00",
                   19),
       "a name holds the character #44 at offset 14"},
  };
  for (const auto& [binary, message] : cases) {
    try {
      rtl::ObjectBinaryToText(binary);
      // Putting the message in the failure shows which case did not throw.
      ADD_FAILURE() << message;
    } catch (const rtl::EFormError& e) {
      EXPECT_THAT(e.what(), HasSubstr(message));
    }
  }
}

TEST(FormStream, BrokenTextFormsNameTheLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"objekt A: TA\r\nend\r\n", "line 1: 'object', 'inherited' or 'inline' was expected"},
      {"object A: TA\r\n  X = 'open\r\nend\r\n", "line 2: the string is not closed on its line"},
      {"object A: TA\r\n  X = 1\r\n", "line 3: 'end' was expected"},
      {"object A: TA\r\n  X = {0A1}\r\nend\r\n", "line 2: binary data has an odd number"},
      {"object A: TA\r\n  X = 'a' +\r\n  Y = 1\r\nend\r\n", "line 3: a string was expected after '+'"},
      {"object A: TA\r\n  X = #4294967361\r\nend\r\n", "line 2: a character code #n was expected"},
      {"object A: TA\r\n  X = 99999999999999999999c\r\nend\r\n", "line 2: '99999999999999999999c' is not a number"},
      {"object A: TA\r\n  X = 99999999999999999999\r\nend\r\n", "line 2: '99999999999999999999' is not an integer"},
  };
  for (const auto& [text, message] : cases) {
    try {
      // Only the start of the message is fixed, so HasSubstr lets it carry more detail.
      rtl::ObjectTextToBinary(text);
      ADD_FAILURE() << message;
    } catch (const rtl::EFormError& e) {
      EXPECT_THAT(e.what(), HasSubstr(message));
    }
  }
}
