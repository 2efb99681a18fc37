/*
 * Finds the Windows client homes from ORACLE_HOME and the PATH folders; an unset ORACLE_HOME
 * passes null and an unset PATH an empty search path.
 */
#include "platform/os/environment.h"
#include "platform/tarnkit/oracle_homes.h"

namespace tarnkit {

OracleHomes FindOracleHomes() {
  const std::optional<std::string> oracle_home = os::GetEnv("ORACLE_HOME");
  return OracleHomesOnPath(oracle_home ? oracle_home->c_str() : nullptr, os::GetEnv("PATH").value_or(""));
}

}  // namespace tarnkit
