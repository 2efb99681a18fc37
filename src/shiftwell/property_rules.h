#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace shiftwell {

// What becomes of a property when an object of a BDE class is rebuilt: it is renamed, or
// dropped on purpose (without a report line) when `new_name` is empty.
struct TPropertyRule {
  std::string source_class;
  std::string property;
  std::string new_name;
};

// The property rules of a run, looked up without regard to case, as Pascal names are.
class TPropertyRules {
 public:
  void Add(TPropertyRule rule) { rules_.push_back(std::move(rule)); }
  // The rule for the property `property` (for a dotted name, its first part) of objects
  // of `source_class`, or nullptr.
  const TPropertyRule* Find(std::string_view source_class, std::string_view property) const;
  bool Empty() const { return rules_.empty(); }

 private:
  std::vector<TPropertyRule> rules_;
};

}  // namespace shiftwell
