#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tarnkit {

// SHA-256 through the system's cryptography: OpenSSL's libcrypto on Linux
// (sha256_openssl.cc), BCrypt on Windows (sha256_bcrypt.cc).

using Sha256Digest = std::array<unsigned char, 32>;

// The digest of `text`. Raises std::runtime_error only if the system cannot hash.
Sha256Digest Sha256(std::string_view text);

// The digest of `text` as 64 lower-case hex digits, as a dictionary's logins table keeps
// a password.
std::string Sha256Hex(std::string_view text);

}  // namespace tarnkit
