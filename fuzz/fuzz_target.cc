// The libFuzzer entry of one target, chosen when the program is built.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::Target* target = fuzz::FindTarget(VELMORA_FUZZ_TARGET);
  if (!target) fuzz::Fail("unknown fuzz target " VELMORA_FUZZ_TARGET);
  target->entry(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
