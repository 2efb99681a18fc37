#include "platform/rtl/form_values.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/rtl/codepage.h"

namespace rtl {
namespace {

static_assert(sizeof(long double) >= 10, "the 80-bit extended type is needed for form values");

long double ExtendedOf(std::string_view ten_bytes) {
  long double value = 0;
  std::memcpy(&value, ten_bytes.data(), 10);
  return value;
}

// A C number text: digits, a point, an exponent; nothing else.
std::optional<std::string> Numeric(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::string s(text);
  for (char c : s) {
    if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')) return std::nullopt;
  }
  return s;
}

}  // namespace

std::vector<std::uint32_t> CodePageChars(std::string_view bytes) {
  if (IsAscii(bytes)) return std::vector<std::uint32_t>(bytes.begin(), bytes.end());
  return Utf8Chars(FromCodePage(bytes));
}

std::vector<std::uint32_t> Utf8Chars(std::string_view bytes) {
  std::vector<std::uint32_t> units;
  for (std::size_t pos = 0; pos < bytes.size();) {
    const char32_t cp = NextCodePoint(bytes, pos);
    if (cp >= 0x10000) {
      units.push_back(0xD800 + ((cp - 0x10000) >> 10));
      units.push_back(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      units.push_back(cp);
    }
  }
  return units;
}

// Like the designer's 18 decimals where that reads back exactly; otherwise enough digits.
std::string FormatExtended(std::string_view ten_bytes) {
  const long double value = ExtendedOf(ten_bytes);
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  char text[128];
  if (std::fabs(value) < 1e16L) {
    std::snprintf(text, sizeof text, "%.18Lf", value);
    if (std::strtold(text, nullptr) == value) return text;
  }
  for (int digits = 17; digits <= 21; ++digits) {
    std::snprintf(text, sizeof text, "%.*LE", digits, value);
    if (std::strtold(text, nullptr) == value) break;
  }
  return text;
}

std::string FormatSingle(std::uint32_t bits) {
  float value = 0;
  std::memcpy(&value, &bits, 4);
  char text[64];
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) break;
  }
  return text;
}

std::string FormatDouble(std::uint64_t bits) {
  double value = 0;
  std::memcpy(&value, &bits, 8);
  char text[64];
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  return text;
}

std::string FormatDoubleAsExtended(std::uint64_t bits) {
  double value = 0;
  std::memcpy(&value, &bits, 8);
  const long double extended = value;
  char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &extended, sizeof extended);
  return FormatExtended(std::string_view(bytes, 10));
}

std::string FormatCurrency(std::int64_t ten_thousandths) {
  const bool negative = ten_thousandths < 0;
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(ten_thousandths) : static_cast<std::uint64_t>(ten_thousandths);
  std::string text = std::to_string(magnitude / 10000);
  std::string fraction = std::to_string(magnitude % 10000 + 10000).substr(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) text += "." + fraction;
  return (negative ? "-" : "") + text;
}

std::optional<std::string> ParseExtended(std::string_view text) {
  long double value = 0;
  if (text == "NAN") {
    value = NAN;
  } else if (text == "INF" || text == "-INF") {
    value = text.front() == '-' ? -INFINITY : INFINITY;
  } else {
    const auto s = Numeric(text);
    if (!s) return std::nullopt;
    char* end = nullptr;
    value = std::strtold(s->c_str(), &end);
    if (*end != '\0') return std::nullopt;
  }
  char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &value, sizeof value);
  return std::string(bytes, 10);
}

std::optional<std::uint32_t> ParseSingle(std::string_view text) {
  const auto s = Numeric(text);
  if (!s) return std::nullopt;
  char* end = nullptr;
  const float value = std::strtof(s->c_str(), &end);
  if (*end != '\0') return std::nullopt;
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, 4);
  return bits;
}

std::optional<std::uint64_t> ParseDouble(std::string_view text) {
  const auto s = Numeric(text);
  if (!s) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(s->c_str(), &end);
  if (*end != '\0') return std::nullopt;
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, 8);
  return bits;
}

// Exact decimal reading: a currency value is a whole number of ten-thousandths.
std::optional<std::int64_t> ParseCurrency(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const auto point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  std::string fraction(point == std::string_view::npos ? "" : text.substr(point + 1));
  if (whole.empty() && fraction.empty()) return std::nullopt;
  for (char c : whole) {
    if (c < '0' || c > '9')
      return ParseDouble(text)
                 ? std::optional<std::int64_t>(std::llround(std::strtod(std::string(text).c_str(), nullptr) * 10000) *
                                               (negative ? -1 : 1))
                 : std::nullopt;
  }
  for (char c : fraction) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  fraction = (fraction + "0000").substr(0, 4);
  const std::int64_t value = std::stoll(std::string(whole.empty() ? "0" : whole)) * 10000 + std::stoll(fraction);
  return negative ? -value : value;
}

}  // namespace rtl
