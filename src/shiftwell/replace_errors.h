#pragma once

#include <stdexcept>

namespace shiftwell {

// A failure that ends a replace run before any of the user's files was changed.
class EReplaceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A unit that the project lists and whose file is missing.
class EMissingUnit : public EReplaceError {
 public:
  using EReplaceError::EReplaceError;
};

}  // namespace shiftwell
