/*
 * Keeps the pairs of source and target class, with a lookup that ignores case and a prefilter for
 * texts. AddClassPair updates the lookup indexes at once but only empties needles_, which marks
 * the filter stale. BuildFilter then rebuilds it on the next MayChange or PrepareFilter. MayChange
 * walks the text with pair_scan_ and tests each pair in a bit set. It then compares only the words
 * whose mask bits that pair carries.
 */
#include "shiftwell/class_table.h"

#include <algorithm>

#include "platform/rtl/ascii.h"

namespace shiftwell {

TClassTable::TClassTable(std::vector<std::string> also_look_for) : also_look_for_(std::move(also_look_for)) {}

void TClassTable::AddClassPair(std::string source, std::string target) {
  if (!source.empty()) {
    // min_source_ starts at 0, so the first source sets it outright; the sources "TTable" and
    // "TQuery" give min and max 6.
    min_source_ = Sources.Empty() ? source.size() : std::min(min_source_, source.size());
    max_source_ = std::max(max_source_, source.size());
    source_first_char_[static_cast<unsigned char>(rtl::AsciiUpper(source[0]))] = true;
    source_first_char_[static_cast<unsigned char>(rtl::AsciiLower(source[0]))] = true;
  }
  Targets.Add(std::move(target));
  Sources.Add(std::move(source), Targets.Count() - 1);
  needles_.clear();
  // Rebuilt whole after each add, max_source_+1 long, so every length that passes FindTarget's
  // range test is a valid index.
  sources_by_length_.assign(max_source_ + 1, {});
  for (std::size_t i = 0; i < Sources.Count(); ++i) sources_by_length_[Sources[i].size()].push_back(i);
}

namespace {

// How common a character is in source text, roughly: letters by their frequency in
// English words, blanks and line breaks very common, other characters rare.
int Commonness(char c) {
  static const std::string_view kLetters = "etaoinsrhldcumfpgwybvkxjqz";
  const auto at = kLetters.find(rtl::AsciiLower(c));
  // 'e' gives 26 and 'z' gives 1; digits, '_' and punctuation give 1, no more than the rarest
  // letter.
  if (at != std::string_view::npos) return static_cast<int>(kLetters.size() - at);
  return c == ' ' || c == '\r' || c == '\n' ? 30 : 1;
}

// The offset of the pair of characters in `word` least likely to turn up in text.
std::size_t RarestPair(const std::string& word) {
  std::size_t best = 0;
  for (std::size_t k = 1; k + 1 < word.size(); ++k) {
    // A lower product is rarer, and ties keep the earlier pair. For "TQUERY": TQ 25*2=50, QU
    // 2*14=28, UE 364, ER 494, RY 152, so the offset is 1.
    if (Commonness(word[k]) * Commonness(word[k + 1]) < Commonness(word[best]) * Commonness(word[best + 1])) best = k;
  }
  return best;
}

std::size_t PairIndex(char a, char b) {
  // First character in the high byte: 65536 indexes, one per ordered pair of bytes.
  return static_cast<std::size_t>(static_cast<unsigned char>(a)) << 8 | static_cast<unsigned char>(b);
}

}  // namespace

namespace {

// Every pair of characters that begins with `c`, in either case: how a word of one
// character is found.
std::vector<std::size_t> PairsBeginningWith(char c) {
  std::vector<std::size_t> pairs;
  for (char a : {rtl::AsciiUpper(c), rtl::AsciiLower(c)}) {
    for (int b = 0; b < 256; ++b) pairs.push_back(PairIndex(a, static_cast<char>(b)));
  }
  return pairs;
}

std::bitset<256> EitherCase(char c) {
  std::bitset<256> chars;
  chars.set(static_cast<unsigned char>(rtl::AsciiUpper(c)));
  chars.set(static_cast<unsigned char>(rtl::AsciiLower(c)));
  return chars;
}

std::vector<std::size_t> PairsOf(char a, char b) {
  std::vector<std::size_t> pairs;
  for (char x : {rtl::AsciiUpper(a), rtl::AsciiLower(a)}) {
    for (char y : {rtl::AsciiUpper(b), rtl::AsciiLower(b)}) pairs.push_back(PairIndex(x, y));
  }
  return pairs;
}

}  // namespace

// The filter is built whole before its first use: every word through its rarest pair of
// characters, a word of one character through every pair it begins.
void TClassTable::BuildFilter() const {
  needles_.clear();
  for (const std::string& word : also_look_for_) needles_.push_back(rtl::UpperCase(word));
  for (const auto& entry : Sources) needles_.push_back(rtl::UpperCase(entry.text));
  needle_offsets_.assign(needles_.size(), 0);
  // Both tables cover the 65536 pairs: one 32-bit mask per pair, and 1024 words of 64 bits.
  needle_masks_.assign(1 << 16, 0);
  needle_pairs_.assign((1 << 16) / 64, 0);
  std::fill(std::begin(single_chars_), std::end(single_chars_), false);
  pair_scan_ = TPairScan();
  std::vector<std::string> scanned_pairs;  // upper case; words that share a pair share its group
  for (std::size_t k = 0; k < needles_.size(); ++k) {
    const std::string& needle = needles_[k];
    if (needle.empty()) continue;
    if (needle.size() == 1) {
      single_chars_[static_cast<unsigned char>(rtl::AsciiUpper(needle[0]))] = true;
      single_chars_[static_cast<unsigned char>(rtl::AsciiLower(needle[0]))] = true;
    }
    // A one-character word keeps offset 0 and its "pair" is that character alone; its scan group
    // takes any second character.
    const std::size_t offset = needle.size() == 1 ? 0 : RarestPair(needle);
    needle_offsets_[k] = offset;
    const std::string pair = needle.substr(offset, 2);
    // Groups are shared by upper-case pair, so words with the same rarest pair add one group.
    if (std::find(scanned_pairs.begin(), scanned_pairs.end(), pair) == scanned_pairs.end()) {
      scanned_pairs.push_back(pair);
      pair_scan_.AddGroup(EitherCase(pair[0]), pair.size() == 1 ? std::bitset<256>().set() : EitherCase(pair[1]));
    }
    for (std::size_t pair :
         needle.size() == 1 ? PairsBeginningWith(needle[0]) : PairsOf(needle[offset], needle[offset + 1])) {
      // Word k's bit is k%32, so words 0, 32 and 64 share it; MayChange tries each of them.
      needle_masks_[pair] |= 1u << (k % 32);
      needle_pairs_[pair / 64] |= 1ull << (pair % 64);
    }
  }
}

bool TClassTable::MayChange(std::string_view text) const {
  if (needles_.empty()) BuildFilter();
  const std::uint32_t* masks = needle_masks_.data();
  const std::uint64_t* pairs = needle_pairs_.data();
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  if (!text.empty() && single_chars_[bytes[text.size() - 1]]) return true;  // the one place without a pair
  const std::size_t size = text.size();
  // The i+1 < size test keeps bytes[i+1] inside the text.
  for (std::size_t i = pair_scan_.Next(bytes, size, 0); i + 1 < size; i = pair_scan_.Next(bytes, size, i + 1)) {
    const std::size_t pair = static_cast<std::size_t>(bytes[i]) << 8 | bytes[i + 1];
    if (!(pairs[pair >> 6] & (1ull << (pair & 63)))) continue;
    // Visits each set bit, lowest first: ctz gives its index and mask &= mask-1 clears it.
    for (std::uint32_t mask = masks[pair]; mask != 0; mask &= mask - 1) {
      for (auto k = static_cast<std::size_t>(__builtin_ctz(mask)); k < needles_.size(); k += 32) {
        const std::string& needle = needles_[k];
        const std::size_t offset = needle_offsets_[k];
        // The word starts offset bytes before its pair and must fit in the text: "TQUERY" (offset
        // 1) with its pair at i=5 starts at 4 and needs bytes 4 to 9.
        if (!needle.empty() && i >= offset && text.size() - (i - offset) >= needle.size() &&
            rtl::SameText(text.substr(i - offset, needle.size()), needle)) {
          return true;
        }
      }
    }
  }
  return false;
}

const std::string* TClassTable::FindTarget(std::string_view name) const {
  // With no sources, min and max are 0, so any nonempty name is refused here; the empty test keeps
  // name[0] in range when an empty name passes the size tests.
  if (name.size() < min_source_ || name.size() > max_source_ || name.empty() ||
      !source_first_char_[static_cast<unsigned char>(name[0])]) {
    return nullptr;
  }
  for (std::size_t i : sources_by_length_[name.size()]) {
    // Only sources of exactly this length are compared.
    if (rtl::SameText(Sources[i], name)) return &Targets[Sources.Object(i)];
  }
  return nullptr;
}

}  // namespace shiftwell
