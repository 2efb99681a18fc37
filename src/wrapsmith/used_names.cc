#include "wrapsmith/used_names.h"

#include "platform/rtl/ascii.h"

namespace wrapsmith {

std::string TUsedNames::Fold(std::string_view name) { return rtl::UpperCase(name); }

bool TUsedNames::Contains(std::string_view name) const {
  const std::string folded = Fold(name);
  return folded_.count(folded) > 0 || (fixed_ && fixed_->count(folded) > 0);
}

void TUsedNames::Add(std::string name) {
  folded_.insert(Fold(name));
  names_.push_back(std::move(name));
}

void TUsedNames::Clear() {
  names_.clear();
  folded_.clear();
}

void TUsedNames::TruncateTo(std::size_t count) {
  while (names_.size() > count) {
    folded_.erase(folded_.find(Fold(names_.back())));
    names_.pop_back();
  }
}

}  // namespace wrapsmith
