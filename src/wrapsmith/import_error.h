#pragma once

#include <stdexcept>
#include <string>

namespace wrapsmith {

// Bad input to a dictionary import: a missing or malformed file, or rows that cannot be
// made into a dictionary. The message names the file, the line where there is one, and
// the cause ("all_arguments.csv:12: ...").
class EImportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace wrapsmith
