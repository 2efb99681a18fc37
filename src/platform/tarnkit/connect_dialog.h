#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tarnkit {

class TTarnSession;

// The session library's connect dialog, used here only for its server history: the
// servers that sessions have connected to, newest first, kept in the settings file
// under the section "Tarnkit".
class TConnectDialog {
 public:
  // The history lives in the settings file at `settings_path`.
  explicit TConnectDialog(std::filesystem::path settings_path);

  void SetConnection(TTarnSession* session) { session_ = session; }
  TTarnSession* Connection() const { return session_; }
  // Whether the dialog itself offers the history when it connects; the history is
  // kept either way.
  void SetUseServerHistory(bool use) { use_server_history_ = use; }
  bool UseServerHistory() const { return use_server_history_; }

  // The known servers, newest first.
  std::vector<std::string> GetServerList() const;
  // Puts the session's server at the top of the history (once; at most kHistorySize
  // entries) and writes the history. Does nothing without a session or server.
  void SaveServerListToRegistry();

  static constexpr std::size_t kHistorySize = 10;

 private:
  std::filesystem::path settings_path_;
  TTarnSession* session_ = nullptr;  // not owned
  bool use_server_history_ = true;
};

}  // namespace tarnkit
