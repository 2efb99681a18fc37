#include <cstdio>
#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/rtl/form_stream.h"
#include "platform/rtl/form_values.h"
#include "test_support.h"

using testing::HasSubstr;
using testing_support::FixturePath;
using testing_support::ReadTextFile;
using testing_support::TempDir;
using testing_support::WriteTextFile;

namespace {

// Free Pascal's own converters, compiled once for the test run.
class Reference {
 public:
  static Reference& Get() {
    static Reference reference;
    return reference;
  }

  std::string Convert(const std::string& mode, const std::string& input) {
    WriteTextFile(dir_ / "in", input);
    const std::string command = "'" + (dir_ / "formconv").string() + "' " + mode + " '" + (dir_ / "in").string() + "' '" +
                                (dir_ / "out").string() + "' > /dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return "(Free Pascal failed)";
    return ReadTextFile(dir_ / "out");
  }

  bool ok = false;

 private:
  Reference() {
    const std::string command = "fpc -O1 -FE'" + dir_.path().string() + "' -FU'" + dir_.path().string() + "' '" +
                                VELMORA_SOURCE_DIR + "/tests/pascal/formconv.pas' > /dev/null 2>&1";
    ok = std::system(command.c_str()) == 0;
  }
  TempDir dir_;
};

std::string Designer() { return ReadTextFile(FixturePath("forms/designer.txt")); }

std::string Hex(std::string_view bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char b : bytes) out += std::string{digits[b >> 4], digits[b & 15]};
  return out;
}

}  // namespace

TEST(FormStream, BinaryMatchesFreePascalsConverter) {
  ASSERT_TRUE(Reference::Get().ok);
  const std::string text = Designer();
  EXPECT_EQ(Hex(rtl::ObjectTextToBinary(text)), Hex(Reference::Get().Convert("t2b", text)));
}

TEST(FormStream, DesignerTextComesBackAsWritten) {
  const std::string text = Designer();
  EXPECT_EQ(rtl::ObjectBinaryToText(rtl::ObjectTextToBinary(text)), text);
}

TEST(FormStream, BinaryFormsKeepEveryValue) {
  ASSERT_TRUE(Reference::Get().ok);
  const std::string binary = Reference::Get().Convert("t2b", Designer());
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
  const std::string binary = rtl::ObjectTextToBinary(text);
  EXPECT_EQ(rtl::ObjectBinaryToText(binary), text);
  EXPECT_THAT(Hex(binary), HasSubstr(Hex(std::string("\x01S\x0F", 3))));  // vaSingle
  EXPECT_THAT(Hex(binary), HasSubstr(Hex(std::string("\x01V\x00", 3))));  // vaNull
}

TEST(FormStream, IntegersTakeTheFewestBytes) {
  const std::pair<const char*, std::string> cases[] = {
      {"127", std::string("\x02\x7F", 2)},
      {"-129", std::string("\x03\x7F\xFF", 3)},
      {"32768", std::string("\x04\x00\x80\x00\x00", 5)},
      {"$FF", std::string("\x03\xFF\x00", 3)},
      {"-2147483649", std::string("\x13\xFF\xFF\xFF\x7F\xFF\xFF\xFF\xFF", 9)},
  };
  for (const auto& [value, encoded] : cases) {
    const std::string binary = rtl::ObjectTextToBinary(std::string("object A: TA\r\n  X = ") + value + "\r\nend\r\n");
    EXPECT_EQ(Hex(binary.substr(11, encoded.size())), Hex(encoded)) << value;
  }
}

TEST(FormStream, WiderAndUtf8StringsAndDoublesReadBack) {
  // A form with a UTF-8 string, a double and a wide string that fits a byte string.
  std::string binary = "TPF0";
  binary += "\x02TA\x01" "A";
  binary += "\x01U" "\x14" + std::string("\x05\x00\x00\x00", 4) + "caf\xC3\xA9";
  binary += std::string("\x01" "D" "\x15", 3) + std::string("\x00\x00\x00\x00\x00\x00\xF8\x3F", 8);
  binary += std::string("\x01W\x12\x02\x00\x00\x00" "h\x00i\x00", 11);
  binary += std::string("\x00\x00", 2);
  const std::string text = rtl::ObjectBinaryToText(binary);
  EXPECT_EQ(text, "object A: TA\r\n  U = 'caf'#233\r\n  D = 1.500000000000000000\r\n  W = 'hi'\r\nend\r\n");
  EXPECT_EQ(rtl::ObjectBinaryToText(rtl::ObjectTextToBinary(text)), text);
}

TEST(FormStream, BrokenBinaryFormsSayWhere) {
  const std::string good = rtl::ObjectTextToBinary(Designer());
  const std::pair<std::string, std::string> cases[] = {
      {"TPF", "not a binary form"},
      {good.substr(0, good.size() / 2), "the form ends too early at offset"},
      {std::string("TPF0\x02TA\x01" "A\x01X\x63", 13), "unknown value type 99 at offset 11"},
      {std::string("TPF0\x02TA\x01" "A\x01X\x0C\xFF\xFF\xFF\x7F", 16), "the form ends too early"},
  };
  for (const auto& [binary, message] : cases) {
    try {
      rtl::ObjectBinaryToText(binary);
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
  };
  for (const auto& [text, message] : cases) {
    try {
      rtl::ObjectTextToBinary(text);
      ADD_FAILURE() << message;
    } catch (const rtl::EFormError& e) {
      EXPECT_THAT(e.what(), HasSubstr(message));
    }
  }
}
