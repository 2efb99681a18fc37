#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/rtl/ansi_code_page.h"

using rtl::AnsiCodePage;
using testing::HasSubstr;

namespace {

const int kCodePages[] = {874, 932, 936, 949, 950, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258};

std::string AllBytes() {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  return all;
}

}  // namespace

TEST(AnsiCodePage, ReadsTheCharactersWindowsReads) {
  struct Case {
    int code_page;
    std::string bytes;
    std::u16string chars;
  } const cases[] = {
      {1252, "caf\xE9 \x80", u"caf\u00E9 \u20AC"},
      {1252, "\x81\x8D", u"\u0081\u008D"},  // undefined bytes keep their value
      {1251, "\xCF\xF0\xE8\xE2\xE5\xF2", u"\u041F\u0440\u0438\u0432\u0435\u0442"},
      {1251, "\x98", u"\u0098"},
      {1250, "\x8A\xF5", u"\u0160\u0151"},
      {1258, "a\xCC", u"a\u0300"},  // combining marks stay apart
      {932, "\x93\xFA\x96\x7B", u"\u65E5\u672C"},
      {936, "\xC4\xE3\xBA\xC3", u"\u4F60\u597D"},
      {949, "\xB0\xA1", u"\uAC00"},
      {950, "\xA4\x40\xA4\xA4", u"\u4E00\u4E2D"},
  };
  for (const auto& c : cases) {
    const AnsiCodePage& page = AnsiCodePage::Get(c.code_page);
    EXPECT_EQ(page.Decode(c.bytes), c.chars) << c.code_page;
    EXPECT_EQ(page.Encode(c.chars), c.bytes) << c.code_page;
  }
}

// Single-byte code pages give back every byte; a multibyte one may write a character
// that two byte pairs stand for (as Windows does) through its usual pair.
TEST(AnsiCodePage, EveryByteStringComesBackWhole) {
  const std::string pieces[] = {AllBytes(), "\x81", "ab\x81", "\x81'x'", "\xFF\xFF", "\xA4", "\x93\xFA\x80"};
  for (int number : kCodePages) {
    const AnsiCodePage& page = AnsiCodePage::Get(number);
    for (const std::string& bytes : pieces) {
      const std::optional<std::string> encoded = page.Encode(page.Decode(bytes));
      ASSERT_TRUE(encoded) << number;
      if (number == 874 || number >= 1250) {
        EXPECT_EQ(*encoded, bytes) << number;
      }
      EXPECT_EQ(page.Decode(*encoded), page.Decode(bytes)) << number;
    }
  }
  EXPECT_EQ(AnsiCodePage::Get(950).Encode(u"\u66F8\u7C21"), "\xAE\xD1\xC2\xB2");
}

TEST(AnsiCodePage, CharactersOutsideTheCodePageHaveNoBytes) {
  EXPECT_EQ(AnsiCodePage::Get(1251).Encode(u"caf\u00E9"), std::nullopt);
  EXPECT_EQ(AnsiCodePage::Get(1252).Encode(u"\u041F"), std::nullopt);
  EXPECT_EQ(AnsiCodePage::Get(932).Encode(u"\u041F\u00E9"), std::nullopt);
  EXPECT_EQ(AnsiCodePage::Get(950).Encode(u"\U0001F600"), std::nullopt);
  // A byte that begins no character, followed by one that completes it, would read back
  // as another character.
  EXPECT_EQ(AnsiCodePage::Get(936).Encode(u"\xDC81@"), std::nullopt);
}

TEST(AnsiCodePage, FileNamesReadAsUtf8) {
  EXPECT_EQ(AnsiCodePage::Get(1252).ToUtf8("Relat\xF3rios"), "Relat\u00F3rios");
  EXPECT_EQ(AnsiCodePage::Get(1251).ToUtf8("\xCE\xF2\xF7\xE5\xF2"), "\u041E\u0442\u0447\u0435\u0442");
  EXPECT_EQ(AnsiCodePage::Get(950).ToUtf8("\xB3\xF8\xAA\xED"), "\u5831\u8868");
  EXPECT_EQ(AnsiCodePage::Get(932).ToUtf8("a\x81"), "a\x81");  // no character: the byte as it is
}

TEST(AnsiCodePage, OtherNumbersAreRefusedWithTheList) {
  for (int number : {0, 437, 1200, 65001}) {
    try {
      AnsiCodePage::Get(number);
      ADD_FAILURE() << number;
    } catch (const std::invalid_argument& e) {
      EXPECT_THAT(e.what(), HasSubstr("874, 932, 936, 949, 950, 1250 to 1258")) << number;
    }
  }
}
