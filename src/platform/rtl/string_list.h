#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/rtl/ascii.h"

namespace rtl {

// An ordered list of strings, each with an associated object of type T, looked up
// without regard to case. A sorted list keeps its entries in CompareText order and,
// when duplicates are ignored, adds a text only once.
template <class T = std::monostate>
class BasicStringList {
 public:
  struct Entry {
    std::string text;
    T object{};
  };

  BasicStringList() = default;
  explicit BasicStringList(bool sorted, bool ignore_duplicates = true)
      : sorted_(sorted), ignore_duplicates_(ignore_duplicates) {}

  // Appends (or, when sorted, inserts in order); returns the entry's index. A sorted
  // list that ignores duplicates returns the existing entry's index instead.
  std::size_t Add(std::string text, T object = T{}) {
    if (!sorted_) {
      entries_.push_back({std::move(text), std::move(object)});
      return entries_.size() - 1;
    }
    const std::size_t at = LowerBound(text);
    if (ignore_duplicates_ && at < entries_.size() && CompareText(entries_[at].text, text) == 0) return at;
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), {std::move(text), std::move(object)});
    return at;
  }

  // Index of the first entry equal to `text` without regard to case, or nullopt.
  std::optional<std::size_t> IndexOf(std::string_view text) const {
    if (sorted_) {
      const std::size_t at = LowerBound(text);
      if (at < entries_.size() && CompareText(entries_[at].text, text) == 0) return at;
      return std::nullopt;
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (SameText(entries_[i].text, text)) return i;
    }
    return std::nullopt;
  }

  bool Contains(std::string_view text) const { return IndexOf(text).has_value(); }

  // For lists of "name=value" lines: the first entry whose name matches.
  std::optional<std::size_t> IndexOfName(std::string_view name) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      const std::string_view text = entries_[i].text;
      const auto eq = text.find('=');
      if (eq != std::string_view::npos && SameText(text.substr(0, eq), name)) return i;
    }
    return std::nullopt;
  }

  // The value after the "=" of the entry IndexOfName finds.
  std::optional<std::string> Value(std::string_view name) const {
    const auto index = IndexOfName(name);
    if (!index) return std::nullopt;
    const std::string& text = entries_[*index].text;
    return text.substr(text.find('=') + 1);
  }

  void Delete(std::size_t index) { entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index)); }
  void Clear() { entries_.clear(); }
  std::size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  bool Sorted() const { return sorted_; }

  const std::string& operator[](std::size_t i) const { return entries_[i].text; }
  T& Object(std::size_t i) { return entries_[i].object; }
  const T& Object(std::size_t i) const { return entries_[i].object; }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }

 private:
  std::size_t LowerBound(std::string_view text) const {
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), text,
                                     [](const Entry& e, std::string_view t) { return CompareText(e.text, t) < 0; });
    return static_cast<std::size_t>(it - entries_.begin());
  }

  std::vector<Entry> entries_;
  bool sorted_ = false;
  bool ignore_duplicates_ = true;
};

using StringList = BasicStringList<>;

}  // namespace rtl
