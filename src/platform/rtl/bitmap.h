#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rtl {

// A picture of 24-bit colour, rows from the top.
struct TBitmap {
  struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Pixel&) const = default;
  };

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;  // width * height, row by row from the top

  TBitmap() = default;
  TBitmap(int w, int h, Pixel fill) : width(w), height(h), pixels(static_cast<std::size_t>(w * h), fill) {}
  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// The bitmap as a Windows BMP file: 24 bits per pixel, rows bottom-up, each padded to
// four bytes.
std::string EncodeBmp(const TBitmap& bitmap);

// Reads a 24-bit BMP file as EncodeBmp writes it; raises std::runtime_error otherwise.
TBitmap DecodeBmp(std::string_view bytes);

}  // namespace rtl
