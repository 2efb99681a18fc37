// clang-format off
#include <windows.h>  // before bcrypt.h, which uses its types
#include <bcrypt.h>
// clang-format on

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/tarnkit/sha256.h"

namespace tarnkit {
namespace {

// These closers let unique_ptr release the provider and the hash object on every path, including
// when a later Check throws.
struct AlgorithmCloser {
  void operator()(void* handle) const { BCryptCloseAlgorithmProvider(handle, 0); }
};
struct HashDestroyer {
  void operator()(void* handle) const { BCryptDestroyHash(handle); }
};

// Turns a failing NTSTATUS into std::runtime_error naming the step, so the message says which
// BCrypt call failed.
void Check(NTSTATUS status, const char* step) {
  if (!BCRYPT_SUCCESS(status)) {
    throw std::runtime_error(std::string("SHA-256 failed in BCrypt (") + step + ", status " +
                             std::to_string(static_cast<unsigned long>(status)) + ")");
  }
}

}  // namespace

Sha256Digest Sha256(std::string_view text) {
  BCRYPT_ALG_HANDLE raw_algorithm = nullptr;
  Check(BCryptOpenAlgorithmProvider(&raw_algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0), "open");
  // Declared before the hash object, the provider is destroyed after it, so it outlives the hash
  // that was made from it.
  const std::unique_ptr<void, AlgorithmCloser> algorithm(raw_algorithm);
  BCRYPT_HASH_HANDLE raw_hash = nullptr;
  Check(BCryptCreateHash(raw_algorithm, &raw_hash, nullptr, 0, nullptr, 0, 0), "create");
  const std::unique_ptr<void, HashDestroyer> hash(raw_hash);
  // BCrypt takes the input as a non-const buffer of at most 4 GiB at a time.
  auto* bytes = reinterpret_cast<PUCHAR>(const_cast<char*>(text.data()));
  for (std::size_t done = 0; done < text.size();) {
    // Each call takes at most 0x40000000 bytes, which fits a ULONG; an empty text skips the loop
    // and finishes with no data hashed.
    const ULONG chunk = static_cast<ULONG>(std::min<std::size_t>(text.size() - done, 0x40000000));
    Check(BCryptHashData(raw_hash, bytes + done, chunk, 0), "hash");
    done += chunk;
  }
  Sha256Digest digest{};
  Check(BCryptFinishHash(raw_hash, digest.data(), static_cast<ULONG>(digest.size()), 0), "finish");
  return digest;
}

}  // namespace tarnkit
