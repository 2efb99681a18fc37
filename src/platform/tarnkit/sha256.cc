/*
 * Writes the SHA-256 digest as hex, high nibble of each byte first, so byte 0xA5 becomes "a5".
 */
#include "platform/tarnkit/sha256.h"

namespace tarnkit {

std::string Sha256Hex(std::string_view text) {
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (const unsigned char byte : Sha256(text)) {
    out += hex[byte >> 4];
    out += hex[byte & 15];
  }
  return out;
}

}  // namespace tarnkit
