/*
 * Keeps the server history as values Server0, Server1 and so on in the Tarnkit section of a
 * settings file. Reading stops at the first empty or missing entry, and saving moves the session's
 * server to the front.
 */
#include "platform/tarnkit/connect_dialog.h"

#include <algorithm>

#include "platform/rtl/reg_ini_file.h"
#include "platform/tarnkit/tarn_session.h"

namespace tarnkit {
namespace {

constexpr const char* kSection = "Tarnkit";

std::string ValueName(std::size_t index) { return "Server" + std::to_string(index); }

}  // namespace

TConnectDialog::TConnectDialog(std::filesystem::path settings_path) : settings_path_(std::move(settings_path)) {}

std::vector<std::string> TConnectDialog::GetServerList() const {
  const rtl::TRegIniFile settings(settings_path_);
  std::vector<std::string> servers;
  for (std::size_t i = 0; i < kHistorySize; ++i) {
    std::string server = settings.ReadString(kSection, ValueName(i), "");
    // A gap ends the list, so entries after an empty one are never read.
    if (server.empty()) break;
    servers.push_back(std::move(server));
  }
  return servers;
}

void TConnectDialog::SaveServerListToRegistry() {
  if (!session_ || session_->Server.empty()) return;
  std::vector<std::string> servers = GetServerList();
  // Server texts name files, so letter case tells them apart.
  servers.erase(std::remove(servers.begin(), servers.end(), session_->Server), servers.end());
  servers.insert(servers.begin(), session_->Server);
  // With ten servers stored and a new one saved, the list reaches eleven and the oldest is
  // dropped.
  if (servers.size() > kHistorySize) servers.resize(kHistorySize);
  rtl::TRegIniFile settings(settings_path_);
  for (std::size_t i = 0; i < servers.size(); ++i) settings.WriteString(kSection, ValueName(i), servers[i]);
}

}  // namespace tarnkit
