/*
 * Returns the one menu description, built on first use and shared by every caller.
 */
#include "platform/tarnkit/tarnkit_menu.h"

namespace tarnkit {

const TMenuDescriptor& Menu() {
  static const TMenuDescriptor menu{"TarnkitMenu", "&Tarnkit", "Tarnkit &Oracle"};
  return menu;
}

}  // namespace tarnkit
