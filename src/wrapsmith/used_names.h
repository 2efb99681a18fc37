#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace wrapsmith {

// The identifiers handed out in one scope, in the order given, looked up without
// regard to case. A scope may start with a fixed set of names that count as taken
// (the names generated code uses itself); those are shared, not copied into each scope.
class TUsedNames {
 public:
  using FixedSet = std::unordered_set<std::string>;  // names in upper case

  explicit TUsedNames(const FixedSet* fixed = nullptr) : fixed_(fixed) {}

  bool Contains(std::string_view name) const;
  void Add(std::string name);
  // Back to the fixed names alone.
  void Clear();
  // The names added since the scope started, in order.
  const std::vector<std::string>& Added() const { return names_; }
  // Forgets the names added after the first `count`.
  void TruncateTo(std::size_t count);

  static std::string Fold(std::string_view name);

 private:
  const FixedSet* fixed_;  // not owned
  std::vector<std::string> names_;
  std::vector<std::string> folded_;  // scopes are small: a scan beats a hash table
};

}  // namespace wrapsmith
