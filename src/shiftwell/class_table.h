#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/string_list.h"
#include "shiftwell/pair_scan.h"

namespace shiftwell {

// The table of class pairs, source class to target class, looked up without regard to
// case; and a quick filter that tells which texts hold none of the words a rewrite acts
// on, so that they can be passed over unread.
class TClassTable {
 public:
  // `also_look_for`: words besides the source classes that make a text worth reading.
  explicit TClassTable(std::vector<std::string> also_look_for);

  rtl::BasicStringList<std::size_t> Sources{true};  // source class -> index into Targets
  rtl::StringList Targets;

  // A source already in the table (in any case) keeps its earlier pair.
  void AddClassPair(std::string source, std::string target);
  // The target of a source class (letter case ignored), or nullptr.
  const std::string* FindTarget(std::string_view name) const;
  // False only when the text holds none of the source classes and none of the other
  // words, in any case.
  bool MayChange(std::string_view text) const;
  // Builds MayChange's filter now rather than on its first use, so that threads may
  // share the table.
  void PrepareFilter() const {
    if (needles_.empty()) BuildFilter();
  }

 private:
  void BuildFilter() const;

  std::vector<std::string> also_look_for_;
  // A quick no for most identifiers: the lengths and first characters of the sources;
  // then a look at the few sources of the identifier's length.
  std::size_t min_source_ = 0, max_source_ = 0;
  bool source_first_char_[256] = {};
  std::vector<std::vector<std::size_t>> sources_by_length_;  // indexes into Sources
  // The words MayChange looks for, upper-cased, each through one pair of its characters:
  // a bit set of the pairs says where to look closer, a mask per pair names the words
  // (each bit every 32nd word) that may stand there. Built at the first use after a change.
  mutable std::vector<std::string> needles_;
  mutable std::vector<std::size_t> needle_offsets_;  // where in each word its pair lies
  mutable std::vector<std::uint32_t> needle_masks_;
  mutable std::vector<std::uint64_t> needle_pairs_;  // small enough to stay in cache
  mutable bool single_chars_[256] = {};              // the characters of one-letter words, in either case
  mutable TPairScan pair_scan_;                      // the positions worth a look at the bit set
};

}  // namespace shiftwell
