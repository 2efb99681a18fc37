#pragma once

#include <stdexcept>
#include <string>

namespace rtl {

// A broken invariant. It is an exception rather than an abort, so the operation that
// met it ends with a message and the host lives on.
class EAssertionFailed : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

inline void Assert(bool condition, const char* what) {
  if (!condition) throw EAssertionFailed(std::string("Assertion failed: ") + what);
}

}  // namespace rtl
