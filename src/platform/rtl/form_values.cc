/*
 * Converts between the binary number values of form data and their text in a form: a 10-byte
 * extended value, float and double bit patterns, and a currency held as a whole count of
 * ten-thousandths. Formatting copies the bits into a native floating type. It then writes either
 * the shortest text that reads back the same, or for extended values 16 significant digits in a
 * fixed or scientific layout. Parsing checks the characters before std::from_chars reads them,
 * then copies the value's bytes back out, and a plain decimal currency is read with integer
 * arithmetic.
 */
#include "platform/rtl/form_values.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace rtl {
namespace {

// The extended value is copied in and out as the first 10 bytes of a long double, so that type
// needs at least that many bytes.
static_assert(sizeof(long double) >= 10, "the 80-bit extended type is needed for form values");

// Precondition: ten_bytes holds at least 10 bytes; the bytes of value past the tenth stay zero.
long double ExtendedOf(std::string_view ten_bytes) {
  long double value = 0;
  std::memcpy(&value, ten_bytes.data(), 10);
  return value;
}

// A number text as a value of type T: an optional sign, digits, a point, an exponent and
// nothing else; nullopt for any other text or a value out of the type's range.
template <class T>
std::optional<T> ReadNumber(std::string_view text) {
  for (char c : text) {
    // Any other character fails at once, which keeps out blanks and the "inf" and "nan" words that
    // from_chars would accept for floating types.
    if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')) return std::nullopt;
  }
  // from_chars takes a leading minus but not a plus, so the plus is stripped here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Fails on empty text, on a value out of range (from_chars reports result_out_of_range) and on
  // trailing text, such as the "e5" of "1e5" read as an integer.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The shortest text that reads back to the same value.
template <class T>
std::string ShortestText(T value) {
  char text[64];
  // Without a format argument to_chars writes the shortest text that from_chars reads back to the
  // same value.
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

// The value rounded to 16 significant digits: the digits and the decimal exponent of
// the first one.
struct Rounded {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

Rounded RoundTo16Digits(long double value) {
  char text[64];
  // Scientific format with precision 15 gives one digit before the point and 15 after, so 16
  // rounded significant digits; the value must be finite, which FormatExtended checks first.
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 15).ptr;
  Rounded r;  // from d.ddddddddddddddde+XX
  const char* p = text;
  if (*p == '-') r.negative = true, ++p;
  // Collects the digits up to the 'e' and skips the point: "3.920744587076389e+04" gives
  // "3920744587076389".
  for (; *p != 'e'; ++p) {
    if (*p != '.') r.digits += *p;
  }
  // The exponent text, such as "+04" or "-20", reads as 4 or -20 because ReadNumber drops the
  // plus.
  r.exponent = *ReadNumber<int>(std::string_view(p + 1, static_cast<std::size_t>(end - p - 1)));
  return r;
}

}  // namespace

std::string FormatExtended(std::string_view ten_bytes) {
  constexpr int kDecimals = 18;
  const long double value = ExtendedOf(ten_bytes);
  // NaN and infinities have no digits, so they get the fixed words that ParseExtended reads back.
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  Rounded r = RoundTo16Digits(value);
  // A negative zero prints without a sign.
  const std::string sign = r.negative && value != 0 ? "-" : "";
  std::string significant = r.digits;
  while (significant.size() > 1 && significant.back() == '0') significant.pop_back();
  // Decimal exponent of the last significant digit once trailing zeros are dropped:
  // 39207.44587076389 has exponent 4 and 16 significant digits, so 4 - 16 + 1 = -11.
  const int last_digit = r.exponent - static_cast<int>(significant.size()) + 1;
  // Fixed layout only when the whole part has at most 16 digits and every significant digit fits
  // in the 18 decimals; 1.5E20 (exponent 20) and 1E-20 (last digit at -20) go scientific.
  if (value == 0 || (r.exponent < 16 && last_digit >= -kDecimals)) {
    std::string whole = "0", fraction;
    if (value == 0) {
      r.digits.clear();
    } else if (r.exponent >= 0) {
      // With exponent 4, "3920744587076389" splits into whole "39207" and fraction "44587076389".
      whole = r.digits.substr(0, static_cast<std::size_t>(r.exponent) + 1);
      fraction = r.digits.substr(static_cast<std::size_t>(r.exponent) + 1);
    } else {
      // Below 1 the point is followed by -exponent - 1 zeros: 0.001 (exponent -3) gives "00" and
      // then the digits.
      fraction = std::string(static_cast<std::size_t>(-r.exponent - 1), '0') + r.digits;
    }
    fraction.resize(kDecimals, '0');  // what is cut off is zeros
    return sign + whole + "." + fraction;
  }
  // Scientific layout: the first digit, then the rest after a point only if any remain, then "E"
  // and the exponent without plus or padding, as in "1.5E20".
  std::string text = sign + significant.substr(0, 1);
  if (significant.size() > 1) text += "." + significant.substr(1);
  return text + "E" + std::to_string(r.exponent);
}

std::string FormatSingle(std::uint32_t bits) {
  float value = 0;
  std::memcpy(&value, &bits, 4);
  return ShortestText(value);
}

std::string FormatDouble(std::uint64_t bits) {
  double value = 0;
  std::memcpy(&value, &bits, 8);
  return ShortestText(value);
}

std::string FormatDoubleAsExtended(std::uint64_t bits) {
  double value = 0;
  std::memcpy(&value, &bits, 8);
  // Widening to long double is exact; its first 10 bytes then go through the extended formatter.
  const long double extended = value;
  char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &extended, sizeof extended);
  return FormatExtended(std::string_view(bytes, 10));
}

std::string FormatCurrency(std::int64_t ten_thousandths) {
  const bool negative = ten_thousandths < 0;
  // Negating in unsigned arithmetic also covers INT64_MIN, whose magnitude has no int64_t value.
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(ten_thousandths) : static_cast<std::uint64_t>(ten_thousandths);
  std::string text = std::to_string(magnitude / 10000);
  // Adding 10000 pads the remainder to four digits before the leading 1 is cut: for -125000 this
  // gives "5000", trimmed to "5", so the result is "-12.5".
  std::string fraction = std::to_string(magnitude % 10000 + 10000).substr(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) text += "." + fraction;
  return (negative ? "-" : "") + text;
}

std::optional<std::string> ParseExtended(std::string_view text) {
  long double value = 0;
  // Only the exact uppercase words that FormatExtended writes count as NaN and infinity.
  if (text == "NAN") {
    value = NAN;
  } else if (text == "INF" || text == "-INF") {
    value = text.front() == '-' ? -INFINITY : INFINITY;
  } else {
    const auto number = ReadNumber<long double>(text);
    if (!number) return std::nullopt;
    value = *number;
  }
  char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &value, sizeof value);
  return std::string(bytes, 10);
}

std::optional<std::uint32_t> ParseSingle(std::string_view text) {
  const auto value = ReadNumber<float>(text);
  if (!value) return std::nullopt;
  std::uint32_t bits = 0;
  std::memcpy(&bits, &*value, 4);
  return bits;
}

std::optional<std::uint64_t> ParseDouble(std::string_view text) {
  const auto value = ReadNumber<double>(text);
  if (!value) return std::nullopt;
  std::uint64_t bits = 0;
  std::memcpy(&bits, &*value, 8);
  return bits;
}

// Exact decimal reading: a currency value is a whole number of ten-thousandths.
std::optional<std::int64_t> ParseCurrency(std::string_view text) {
  bool negative = false;
  // The sign is taken off first so that the whole part and the fraction are checked as digits
  // only.
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const auto point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  std::string fraction(point == std::string_view::npos ? "" : text.substr(point + 1));
  // Text with no digits on either side of a point, such as "", "." or "-", is no number.
  if (whole.empty() && fraction.empty()) return std::nullopt;
  for (char c : whole) {
    if (c < '0' || c > '9') {  // an exponent: read as a float
      const auto value = ReadNumber<double>(text);
      if (!value || std::fabs(*value) >= 9.2e14) return std::nullopt;
      // The float path rounds to the nearest ten-thousandth: "2e3" gives 20000000.
      return std::llround(*value * 10000) * (negative ? -1 : 1);
    }
  }
  for (char c : fraction) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  // Fraction digits past the fourth are cut, not rounded, and short fractions are padded: "5"
  // becomes "5000", and "12345" becomes "1234".
  fraction = (fraction + "0000").substr(0, 4);
  // A missing whole part, as in ".5", counts as zero.
  const auto units = ReadNumber<std::int64_t>(whole.empty() ? std::string_view("0") : whole);
  const auto parts = ReadNumber<std::int64_t>(fraction);
  // Rejects a whole part so large that units * 10000 + parts would pass INT64_MAX.
  if (!units || !parts || *units > (INT64_MAX - *parts) / 10000) return std::nullopt;
  // For "-12.5": units 12 and parts 5000 give 125000, which is returned as -125000.
  const std::int64_t value = *units * 10000 + *parts;
  return negative ? -value : value;
}

}  // namespace rtl
