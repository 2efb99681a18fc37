#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "shiftwell/property_rules.h"

namespace shiftwell {

class TClassTable;

// A pairs file that cannot be used; the message names the file, the line and the cause.
class EPairsFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TClassPair {
  std::string source;
  std::string target;
};

// What a user's pairs file adds to a run: class pairs, and rules for the properties of
// the objects that are rebuilt.
struct TPairsFile {
  std::vector<TClassPair> pairs;
  TPropertyRules rules;
};

// Reads a user's pairs file. Lines are SOURCE=TARGET (a class pair) or
// CLASS.PROPERTY=NEWNAME (a rename, or with nothing after "=" a drop on purpose); blank
// lines and comments (from ";" or "#" to the end of the line) are passed over. Each
// pair's target must be a target class of `table` (it is written as the table spells
// it); a source that the table or an earlier line already has, a name that is no
// identifier, or a line without "=" is refused. A rule's class must be a source class of
// `table` or of the file, its new name a property that the class's target keeps, and a
// property has one rule at most.
TPairsFile ReadClassPairsFile(const std::string& path, const TClassTable& table);

}  // namespace shiftwell
