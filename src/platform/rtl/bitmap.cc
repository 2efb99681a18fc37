/*
 * Writes and reads Windows BMP files of 24 bits per pixel for TBitmap, with all header fields in
 * little-endian order. EncodeBmp writes a 14-byte file header and a 40-byte info header, then the
 * rows from the bottom up. Each pixel is stored as blue, green, red, and each row is padded to a
 * multiple of four bytes. DecodeBmp reads that layout back, starting at the pixel offset the
 * header names.
 */
#include "platform/rtl/bitmap.h"

#include <cstring>
#include <stdexcept>

namespace rtl {
namespace {

constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kInfoHeader = 40;

void Put16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}

void Put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

std::uint32_t Get32(std::string_view bytes, std::size_t at) {
  std::uint32_t v = 0;
  // Little-endian read of four bytes at `at`; the caller must have checked that all four lie
  // within `bytes`.
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return v;
}

// Three bytes per pixel, rounded up to a multiple of four: width 5 gives 15 bytes, padded to 16.
std::size_t RowSize(int width) { return (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4; }

}  // namespace

std::string EncodeBmp(const TBitmap& bitmap) {
  const std::size_t row = RowSize(bitmap.width);
  const std::size_t data = row * static_cast<std::size_t>(bitmap.height);
  std::string out;
  out += "BM";
  Put32(out, static_cast<std::uint32_t>(kFileHeader + kInfoHeader + data));
  Put32(out, 0);
  Put32(out, kFileHeader + kInfoHeader);
  Put32(out, kInfoHeader);
  Put32(out, static_cast<std::uint32_t>(bitmap.width));
  Put32(out, static_cast<std::uint32_t>(bitmap.height));
  Put16(out, 1);   // planes
  Put16(out, 24);  // bits per pixel
  Put32(out, 0);   // no compression
  Put32(out, static_cast<std::uint32_t>(data));
  Put32(out, 2835);  // 72 dots per inch
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  // BMP stores the bottom row first and TBitmap the top row first, so y runs from the last row up
  // to row 0.
  for (int y = bitmap.height - 1; y >= 0; --y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const auto& p = bitmap.At(x, y);
      out += static_cast<char>(p.b);
      out += static_cast<char>(p.g);
      out += static_cast<char>(p.r);
    }
    out.append(row - static_cast<std::size_t>(bitmap.width) * 3, '\0');
  }
  return out;
}

TBitmap DecodeBmp(std::string_view bytes) {
  if (bytes.size() < kFileHeader + kInfoHeader || bytes.substr(0, 2) != "BM") {
    throw std::runtime_error("not a BMP file");
  }
  const auto offset = Get32(bytes, 10);
  const auto width = static_cast<int>(Get32(bytes, 18));
  const auto height = static_cast<int>(Get32(bytes, 22));
  const auto bits = static_cast<unsigned char>(bytes[28]) | (static_cast<unsigned char>(bytes[29]) << 8);
  // A top-down file, whose height is stored as a negative number, is refused here. So is a file
  // too short to hold all its rows after the pixel offset.
  if (bits != 24 || width <= 0 || height <= 0 ||
      offset + RowSize(width) * static_cast<std::size_t>(height) > bytes.size()) {
    throw std::runtime_error("not a 24-bit BMP file");
  }
  TBitmap bitmap(width, height, {});
  for (int y = 0; y < height; ++y) {
    const std::size_t row = offset + RowSize(width) * static_cast<std::size_t>(height - 1 - y);
    for (int x = 0; x < width; ++x) {
      const std::size_t at = row + static_cast<std::size_t>(x) * 3;
      // The file holds blue, green, red, so the bytes at at+2, at+1 and at give red, green and
      // blue.
      bitmap.At(x, y) = {static_cast<std::uint8_t>(bytes[at + 2]), static_cast<std::uint8_t>(bytes[at + 1]),
                         static_cast<std::uint8_t>(bytes[at])};
    }
  }
  return bitmap;
}

}  // namespace rtl
