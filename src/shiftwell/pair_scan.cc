/*
 * Fills per-character group bit tables from pairs of character sets, then scans text for the first
 * position whose character and its successor share a group bit. The scan uses SSSE3 over sixteen
 * positions at a time when the processor has it, and a byte loop otherwise. AddGroup must have
 * filled the tables before Next finds anything.
 */
#include "shiftwell/pair_scan.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace shiftwell {

void TPairScan::AddGroup(const std::bitset<256>& first, const std::bitset<256>& second) {
  // A ninth group takes the first group's bit again (groups_ % 8), so groups sharing a bit can add
  // candidates but never hide one.
  const auto bit = static_cast<std::uint8_t>(1u << (groups_++ % 8));
  for (std::size_t c = 0; c < 256; ++c) {
    if (first[c]) {
      first_[c] |= bit;
      // For example, character 0x41 marks first_low_[1] and first_high_[4]; the wide scan ANDs
      // both, which may also hold for characters never added.
      first_low_[c & 15] |= bit;
      first_high_[c >> 4] |= bit;
    }
    if (second[c]) {
      second_[c] |= bit;
      second_low_[c & 15] |= bit;
      second_high_[c >> 4] |= bit;
    }
  }
}

std::size_t TPairScan::NextPlain(const unsigned char* text, std::size_t size, std::size_t from) const {
  // i + 1 < size keeps text[i + 1] in range; with size below 2 the loop does not run and size is
  // returned.
  for (std::size_t i = from; i + 1 < size; ++i) {
    if (first_[text[i]] & second_[text[i + 1]]) return i;
  }
  return size;
}

#if defined(__x86_64__)
namespace {

// The group bits of sixteen characters, looked up by their half-bytes.
__attribute__((target("ssse3"))) inline __m128i GroupsOf(__m128i chars, __m128i low, __m128i high) {
  const __m128i low_bits = _mm_set1_epi8(0x0F);
  const __m128i low_half = _mm_and_si128(chars, low_bits);
  // The shift works within 16-bit lanes, so the mask drops the bits carried in from the
  // neighbouring byte; _mm_shuffle_epi8 then indexes each 16-byte table by a half-byte.
  const __m128i high_half = _mm_and_si128(_mm_srli_epi16(chars, 4), low_bits);
  return _mm_and_si128(_mm_shuffle_epi8(low, low_half), _mm_shuffle_epi8(high, high_half));
}

}  // namespace

__attribute__((target("ssse3"))) std::size_t TPairScan::NextWide(const unsigned char* text, std::size_t size,
                                                                 std::size_t from) const {
  const __m128i first_low = _mm_load_si128(reinterpret_cast<const __m128i*>(first_low_));
  const __m128i first_high = _mm_load_si128(reinterpret_cast<const __m128i*>(first_high_));
  const __m128i second_low = _mm_load_si128(reinterpret_cast<const __m128i*>(second_low_));
  const __m128i second_high = _mm_load_si128(reinterpret_cast<const __m128i*>(second_high_));
  std::size_t i = from;
  // Each block reads 17 bytes (text + i up to text + i + 16), so the loop stops while fewer than
  // 17 remain, and NextPlain finishes from i.
  for (; i + 17 <= size; i += 16) {
    const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
    const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i + 1));
    const __m128i both = _mm_and_si128(GroupsOf(here, first_low, first_high), GroupsOf(next, second_low, second_high));
    // none has a bit set for each position with no common group; the lowest clear bit is the first
    // candidate, e.g. none = 0xFFF7 gives i + 3.
    const unsigned none = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(both, _mm_setzero_si128())));
    if (none != 0xFFFF) return i + static_cast<std::size_t>(__builtin_ctz(~none & 0xFFFF));
  }
  return NextPlain(text, size, i);
}

std::size_t TPairScan::Next(const unsigned char* text, std::size_t size, std::size_t from) const {
  // The processor check runs once, on the first call.
  static const bool wide = __builtin_cpu_supports("ssse3");
  return wide ? NextWide(text, size, from) : NextPlain(text, size, from);
}
#else
std::size_t TPairScan::NextWide(const unsigned char* text, std::size_t size, std::size_t from) const {
  return NextPlain(text, size, from);
}

std::size_t TPairScan::Next(const unsigned char* text, std::size_t size, std::size_t from) const {
  return NextPlain(text, size, from);
}
#endif

}  // namespace shiftwell
