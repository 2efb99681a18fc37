#pragma once

#include <string>

namespace tarnkit {

// The maker's top-level IDE menu: its component name, its caption, and the caption to
// use when another top-level item already shows that caption.
struct TMenuDescriptor {
  std::string MenuName;
  std::string MenuCaption;
  std::string MenuAltCaption;
};

const TMenuDescriptor& Menu();

}  // namespace tarnkit
