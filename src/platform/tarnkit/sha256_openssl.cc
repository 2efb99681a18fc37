/*
 * Hashes the text in one EVP_Digest call and raises unless the call succeeds and writes exactly
 * the 32 digest bytes.
 */
#include <openssl/evp.h>

#include <stdexcept>

#include "platform/tarnkit/sha256.h"

namespace tarnkit {

Sha256Digest Sha256(std::string_view text) {
  Sha256Digest digest{};
  unsigned int length = 0;
  if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
      length != digest.size()) {
    throw std::runtime_error("SHA-256 failed in OpenSSL's libcrypto");
  }
  return digest;
}

}  // namespace tarnkit
