#pragma once

#include <stdexcept>
#include <string>
#include <vector>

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

// The class pairs of a user's file: lines SOURCE=TARGET, blank lines and comments (lines
// beginning with ";" or "#") passed over. Each target must be a target class of `table`
// (it is written as the table spells it); a source that the table or an earlier line
// already has, a name that is no identifier, or a line without "=" is refused.
std::vector<TClassPair> ReadClassPairsFile(const std::string& path, const TClassTable& table);

}  // namespace shiftwell
