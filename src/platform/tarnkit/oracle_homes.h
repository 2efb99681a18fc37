#pragma once

#include <filesystem>
#include <string>
#include <vector>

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
OracleHomes ReadOracleHomes(const char* oracle_home, const std::filesystem::path& oratab);

// Whether the Oracle client library is loaded into the process; never here, as the
// session reads its dictionary without one.
bool LoadedOCI();
// Finds the homes from ORACLE_HOME and /etc/oratab; never raises for a machine without
// a client.
void DetectOCI();
// What the last DetectOCI found.
const std::vector<std::string>& OracleHomeNames();
int OracleHomeCount();
int DefaultOracleHome();

}  // namespace tarnkit
