#pragma once

#include <map>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tarnkit {

// An Oracle session. Server names the dictionary to connect to: a SQLite database
// file, or a SQL script that is loaded into memory; in Direct mode Server is the
// direct server text "host:port:SID" whose SID names the dictionary. Setting properties never connects,
// and the session never asks for a login by itself.
class TTarnSession {
 public:
  TTarnSession() = default;
  ~TTarnSession();
  TTarnSession(const TTarnSession&) = delete;
  TTarnSession& operator=(const TTarnSession&) = delete;

  std::string Username;
  std::string Password;
  std::string Server;
  std::string HomeName;
  bool Direct = false;
  // Whether a connect shows the login dialog; cleared, so a connect only uses the
  // properties above.
  bool LoginPrompt = false;

  bool Net() const { return Direct; }
  void SetNet(bool value) { Direct = value; }

  bool Connected() const { return db_ != nullptr; }
  // Connects with the current properties unless already connected; raises ETarnError
  // and stays disconnected on failure.
  void Connect();
  void PerformConnect(bool retry = false);
  void Disconnect();

  // A transaction: the reads inside it see one state of the dictionary and take the
  // file's lock once. Commit ends it; both are no-ops when disconnected.
  void StartTransaction();
  void Commit();
  bool InTransaction() const;

  // The connected user's schema: the trimmed user name in upper case, or the text
  // between double quotes as it stands.
  std::string SchemaName() const;

  // For queries: the open database; nullptr when disconnected.
  sqlite3* Handle() const { return db_; }
  // For queries: a prepared statement of the SQL text, reused from earlier queries of
  // the same text where one is free; nullptr with the database's error on failure.
  sqlite3_stmt* Prepare(const std::string& sql);
  // Takes a statement back for reuse.
  void Release(const std::string& sql, sqlite3_stmt* stmt);
  // Appends the dictionary's name to a message, so errors say which file they concern.
  std::string WithDictionary(const std::string& message) const;

 private:
  void FinalizeStatements();

  sqlite3* db_ = nullptr;
  std::map<std::string, std::vector<sqlite3_stmt*>> free_statements_;
};

}  // namespace tarnkit
