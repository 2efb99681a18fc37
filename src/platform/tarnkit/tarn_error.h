#pragma once

#include <stdexcept>
#include <string>

namespace tarnkit {

// An error of the Oracle session or query; its message reads like the server's
// ("ORA-01017: invalid username/password; logon denied").
class ETarnError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tarnkit
