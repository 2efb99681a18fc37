/*
 * Finds a property rule by linear search in insertion order; the first match wins.
 */
#include "shiftwell/property_rules.h"

#include "platform/rtl/ascii.h"

namespace shiftwell {

const TPropertyRule* TPropertyRules::Find(std::string_view source_class, std::string_view property) const {
  // E.g. "Font.Size" looks for "Font"; with no dot, substr keeps the whole name.
  const std::string_view head = property.substr(0, property.find('.'));
  for (const TPropertyRule& rule : rules_) {
    if (rtl::SameText(rule.source_class, source_class) && rtl::SameText(rule.property, head)) return &rule;
  }
  return nullptr;
}

}  // namespace shiftwell
