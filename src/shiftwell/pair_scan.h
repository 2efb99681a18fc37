#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>

namespace shiftwell {

// Finds where a pair of characters of interest may stand in a text, sixteen positions at
// a time where the processor allows: each pair belongs to one of eight groups, and a
// position is a candidate when its character and the next one are a first and a second
// character of the same group. Candidates may include pairs of no group (two groups
// share a bit, or the tables of half-bytes alias); never is a pair of a group missed.
class TPairScan {
 public:
  // Adds every pair of a character of `first` followed by a character of `second`.
  void AddGroup(const std::bitset<256>& first, const std::bitset<256>& second);
  // The first position from `from` on whose pair may be one of the groups', or a
  // position at or past size - 1 when there is none.
  std::size_t Next(const unsigned char* text, std::size_t size, std::size_t from) const;

 private:
  std::size_t NextPlain(const unsigned char* text, std::size_t size, std::size_t from) const;
  std::size_t NextWide(const unsigned char* text, std::size_t size, std::size_t from) const;

  int groups_ = 0;
  std::uint8_t first_[256] = {};   // the group bits of each first character
  std::uint8_t second_[256] = {};  // the group bits of each second character
  // The same as tables of half-bytes for the wide scan: a character's bits are those of
  // its low half-byte and of its high half-byte together.
  alignas(16) std::uint8_t first_low_[16] = {}, first_high_[16] = {};
  alignas(16) std::uint8_t second_low_[16] = {}, second_high_[16] = {};
};

}  // namespace shiftwell
