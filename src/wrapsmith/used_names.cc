/*
 * Keeps names in insertion order beside an upper-cased copy of each, made with rtl::UpperCase, so
 * lookups ignore case. Contains also checks an optional fixed set of folded names.
 */
#include "wrapsmith/used_names.h"

#include <algorithm>

#include "platform/rtl/ascii.h"

namespace wrapsmith {

std::string TUsedNames::Fold(std::string_view name) { return rtl::UpperCase(name); }

bool TUsedNames::Contains(std::string_view name) const {
  const std::string folded = Fold(name);
  return std::find(folded_.begin(), folded_.end(), folded) != folded_.end() || (fixed_ && fixed_->count(folded) > 0);
}

void TUsedNames::Add(std::string name) {
  folded_.push_back(Fold(name));
  names_.push_back(std::move(name));
}

void TUsedNames::Clear() {
  names_.clear();
  folded_.clear();
}

// Both vectors always hold the same count, so cutting both keeps each name paired with its folded
// form. A count at or above the size leaves the list unchanged.
void TUsedNames::TruncateTo(std::size_t count) {
  if (names_.size() <= count) return;
  names_.resize(count);
  folded_.resize(count);
}

}  // namespace wrapsmith
