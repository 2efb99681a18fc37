#pragma once

#include <string>
#include <vector>

#include "platform/os/utf8_path.h"

namespace tarnkit {

// The Oracle client installations of the machine, as the client detection of the
// session library reports them. A home is named by its folder.
struct OracleHomes {
  std::vector<std::string> names;
  int default_home = -1;  // index into names; negative when there is none
};

// The homes that `oracle_home` (the value of ORACLE_HOME, may be null or empty) and the
// oratab file name: ORACLE_HOME first, as the default home, then every other home of
// the oratab lines "SID:home:flag", in order, each once. A missing or unreadable
// oratab adds nothing.
OracleHomes ReadOracleHomes(const char* oracle_home, const os::TPathArg& oratab);

// The homes that `oracle_home` (as above) and `search_path` (the value of PATH on Windows,
// folders separated by ';') name: ORACLE_HOME first, as the default home, then every
// folder of the path that holds oci.dll, each once; for a folder named "bin" (a full
// client's) the home is the folder above it.
OracleHomes OracleHomesOnPath(const char* oracle_home, const std::string& search_path);

// The homes of this machine's Oracle clients: ORACLE_HOME and /etc/oratab on POSIX
// systems, ORACLE_HOME and oci.dll on the PATH on Windows. Never raises.
OracleHomes FindOracleHomes();

// Whether the Oracle client library is loaded into the process; never here, as the
// session reads its dictionary without one.
bool LoadedOCI();
// Finds the homes (FindOracleHomes); never raises for a machine without a client.
void DetectOCI();
// What the last DetectOCI found.
const std::vector<std::string>& OracleHomeNames();
int OracleHomeCount();
int DefaultOracleHome();

}  // namespace tarnkit
