#pragma once

#include <string>
#include <string_view>

namespace wrapsmith {

// The add-in's three default palette images, 24-bit BMP files of a parcel:
// "TTARNUSERPACKAGE16" (16 x 16 pixels), "TTARNUSERPACKAGE" (24 x 24) and
// "TTARNUSERPACKAGE32" (32 x 32). Raises std::runtime_error for any other name.
std::string LoadPaletteImage(std::string_view resource_name);

}  // namespace wrapsmith
