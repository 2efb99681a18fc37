#include "wrapsmith/palette_images.h"

#include <stdexcept>

#include "platform/rtl/bitmap.h"

namespace wrapsmith {
namespace {

using Pixel = rtl::TBitmap::Pixel;

// The palette takes the bottom-left pixel's colour as transparent.
constexpr Pixel kBackground{255, 0, 255};
constexpr Pixel kOutline{92, 58, 24};
constexpr Pixel kFront{206, 158, 96};
constexpr Pixel kTop{236, 200, 146};
constexpr Pixel kSide{170, 122, 66};
constexpr Pixel kTape{178, 34, 34};

// The face of the parcel at a point of the unit square (y downwards), drawn in a
// simple oblique view: front, top and right side, with a tape across front and top.
Pixel Surface(double x, double y) {
  constexpr double kLeft = 0.08, kRight = 0.68, kTopEdge = 0.36, kBottom = 0.92, kDepth = 0.24;
  const bool front = x >= kLeft && x < kRight && y >= kTopEdge && y < kBottom;
  const double lift = kTopEdge - y;  // how far above the front face
  const bool top = lift > 0 && lift <= kDepth && x >= kLeft + lift && x < kRight + lift;
  const double side_shift = x - kRight;
  const bool side = side_shift >= 0 && side_shift < kDepth && y >= kTopEdge - side_shift && y < kBottom - side_shift;
  constexpr double kTapeLeft = 0.34, kTapeRight = 0.44;
  if (front) return x >= kTapeLeft && x < kTapeRight ? kTape : kFront;
  if (top) return x - lift >= kTapeLeft && x - lift < kTapeRight ? kTape : kTop;
  if (side) return kSide;
  return kBackground;
}

rtl::TBitmap DrawParcel(int size) {
  rtl::TBitmap bitmap(size, size, kBackground);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) bitmap.At(x, y) = Surface((x + 0.5) / size, (y + 0.5) / size);
  }
  // Outline every parcel pixel that touches the background.
  rtl::TBitmap outlined = bitmap;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      if (bitmap.At(x, y) == kBackground) continue;
      const bool edge = x == 0 || y == 0 || x == size - 1 || y == size - 1 || bitmap.At(x - 1, y) == kBackground ||
                        bitmap.At(x + 1, y) == kBackground || bitmap.At(x, y - 1) == kBackground ||
                        bitmap.At(x, y + 1) == kBackground;
      if (edge) outlined.At(x, y) = kOutline;
    }
  }
  return outlined;
}

}  // namespace

std::string LoadPaletteImage(std::string_view resource_name) {
  int size = 0;
  if (resource_name == "TTARNUSERPACKAGE16") size = 16;
  if (resource_name == "TTARNUSERPACKAGE") size = 24;
  if (resource_name == "TTARNUSERPACKAGE32") size = 32;
  if (size == 0) throw std::runtime_error("Resource " + std::string(resource_name) + " not found");
  return rtl::EncodeBmp(DrawParcel(size));
}

}  // namespace wrapsmith
