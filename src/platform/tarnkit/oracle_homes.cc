#include "platform/tarnkit/oracle_homes.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace tarnkit {
namespace {

OracleHomes& Detected() {
  static OracleHomes homes;
  return homes;
}

void AddHome(OracleHomes& homes, const std::string& home) {
  if (home.empty() || std::find(homes.names.begin(), homes.names.end(), home) != homes.names.end()) return;
  homes.names.push_back(home);
}

// The home of an oratab line "SID:home:flag"; empty for comments and blank lines.
std::string OratabHome(const std::string& line) {
  const std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string::npos || line[start] == '#') return "";
  const std::size_t first = line.find(':');
  if (first == std::string::npos) return "";
  const std::size_t second = line.find(':', first + 1);
  std::string home = line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  while (!home.empty() && (home.back() == '\r' || home.back() == ' ')) home.pop_back();
  return home;
}

}  // namespace

OracleHomes ReadOracleHomes(const char* oracle_home, const std::filesystem::path& oratab) {
  OracleHomes homes;
  if (oracle_home && *oracle_home) {
    AddHome(homes, oracle_home);
    homes.default_home = 0;
  }
  std::ifstream in(oratab);
  for (std::string line; std::getline(in, line);) AddHome(homes, OratabHome(line));
  return homes;
}

bool LoadedOCI() { return false; }

void DetectOCI() { Detected() = ReadOracleHomes(std::getenv("ORACLE_HOME"), "/etc/oratab"); }

const std::vector<std::string>& OracleHomeNames() { return Detected().names; }

int OracleHomeCount() { return static_cast<int>(Detected().names.size()); }

int DefaultOracleHome() { return Detected().default_home; }

}  // namespace tarnkit
