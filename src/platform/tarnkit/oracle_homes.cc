/*
 * Collects Oracle client homes from ORACLE_HOME and then either oratab lines or PATH folders that
 * hold oci.dll. The last detection is kept in a function-local static that DetectOCI overwrites
 * and the accessors read. HomesOf starts every list, so a set ORACLE_HOME is index 0 and the
 * default; AddHome appends the later homes, skipping empty and repeated names.
 */
#include "platform/tarnkit/oracle_homes.h"

#include <algorithm>
#include <sstream>
#include <system_error>

#include "platform/os/file.h"
#include "platform/os/file_system.h"
#include "platform/os/path_rules.h"
#include "platform/rtl/ascii.h"

namespace tarnkit {
namespace {

OracleHomes& Detected() {
  static OracleHomes homes;
  return homes;
}

void AddHome(OracleHomes& homes, const std::string& home) {
  // Repeats are compared as exact text, so "C:\ora" and "c:\ora" count as two homes.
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
  // "orcl:/u01/app:Y" gives "/u01/app"; a line with a single colon takes everything after it.
  std::string home = line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  while (!home.empty() && (home.back() == '\r' || home.back() == ' ')) home.pop_back();
  return home;
}

OracleHomes HomesOf(const char* oracle_home) {
  OracleHomes homes;
  if (oracle_home && *oracle_home) {
    AddHome(homes, oracle_home);
    homes.default_home = 0;
  }
  return homes;
}

// The file's text; empty when it cannot be read.
std::string TextOrNothing(const os::TPathArg& file) {
  std::error_code ec;
  os::TFile in = os::TFile::OpenForReading(file, ec);
  std::string text = ec ? "" : in.ReadAll(ec);
  return ec ? "" : text;
}

// The home of a folder that holds oci.dll; "" when it holds none.
std::string ClientHome(std::string folder) {
  // PATH entries may be quoted, so the quotes go before the oci.dll check.
  if (folder.size() >= 2 && folder.front() == '"' && folder.back() == '"') folder = folder.substr(1, folder.size() - 2);
  if (folder.empty() || os::KindOf(os::CombinePath(folder, "oci.dll")) != os::FileKind::kFile) return "";
  while (folder.size() > os::RootLength(folder) && os::IsPathSeparator(folder.back())) folder.pop_back();
  return rtl::SameText(os::NamePart(folder), "bin") ? os::FolderPart(folder) : folder;
}

}  // namespace

OracleHomes ReadOracleHomes(const char* oracle_home, const os::TPathArg& oratab) {
  OracleHomes homes = HomesOf(oracle_home);
  std::istringstream in(TextOrNothing(oratab));
  // Lines that give no home add nothing, as AddHome skips the empty text.
  for (std::string line; std::getline(in, line);) AddHome(homes, OratabHome(line));
  return homes;
}

OracleHomes OracleHomesOnPath(const char* oracle_home, const std::string& search_path) {
  OracleHomes homes = HomesOf(oracle_home);
  std::istringstream in(search_path);
  for (std::string folder; std::getline(in, folder, ';');) AddHome(homes, ClientHome(folder));
  return homes;
}

bool LoadedOCI() { return false; }

void DetectOCI() { Detected() = FindOracleHomes(); }

const std::vector<std::string>& OracleHomeNames() { return Detected().names; }

int OracleHomeCount() { return static_cast<int>(Detected().names.size()); }

int DefaultOracleHome() { return Detected().default_home; }

}  // namespace tarnkit
