#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/form_stream.h"

// The value kinds of binary form data and how numbers are written in form text; shared
// by the two converters.
namespace rtl {

enum ValueType : std::uint8_t {
  vaNull = 0,
  vaList = 1,
  vaInt8 = 2,
  vaInt16 = 3,
  vaInt32 = 4,
  vaExtended = 5,
  vaString = 6,
  vaIdent = 7,
  vaFalse = 8,
  vaTrue = 9,
  vaBinary = 10,
  vaSet = 11,
  vaLString = 12,
  vaNil = 13,
  vaCollection = 14,
  vaSingle = 15,
  vaCurrency = 16,
  vaDate = 17,
  vaWString = 18,
  vaInt64 = 19,
  vaUTF8String = 20,
  vaDouble = 21,
};

// Counts how deeply a converter has entered objects, lists and collections while it
// lives; past kMaxFormDepth it calls `fail` (which raises) with the reason.
class NestingGuard {
 public:
  template <class Fail>
  NestingGuard(int& depth, Fail&& fail) : depth_(depth) {
    if (depth_ >= kMaxFormDepth) fail("the form nests deeper than " + std::to_string(kMaxFormDepth) + " levels");
    ++depth_;
  }
  ~NestingGuard() { --depth_; }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;

 private:
  int& depth_;
};

// Filer flags of an object header (in the low bits of a byte whose high bits are set).
constexpr std::uint8_t kInherited = 1, kChildPos = 2, kInline = 4;

// An extended value as the form designer writes it: 16 significant digits with 18
// decimals ("39207.445870763890000000"); in scientific notation ("1.5E20") when the
// fixed form would lose some of those digits.
std::string FormatExtended(std::string_view ten_bytes);

// Number texts that read back to the same bits.
std::string FormatSingle(std::uint32_t bits);
std::string FormatDouble(std::uint64_t bits);
// A double written as an extended value is, since the text does not tell them apart.
std::string FormatDoubleAsExtended(std::uint64_t bits);
std::string FormatCurrency(std::int64_t ten_thousandths);

// The 10-byte extended value of a number text; nullopt when it is not a number.
std::optional<std::string> ParseExtended(std::string_view text);
std::optional<std::uint32_t> ParseSingle(std::string_view text);
std::optional<std::uint64_t> ParseDouble(std::string_view text);
std::optional<std::int64_t> ParseCurrency(std::string_view text);

}  // namespace rtl
