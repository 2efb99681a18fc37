/*
 * Owns the SQLite connection of an Oracle-like session. Connect resolves the dictionary (through
 * the SID in Direct mode), opens and validates it, checks the login and makes the schema's user
 * views, and keeps the handle only after all of these succeed, so any failure leaves the session
 * disconnected. Queries borrow prepared statements through Prepare and return them with Release,
 * which keeps them per SQL text until Disconnect finalizes them before closing.
 */
#include "platform/tarnkit/tarn_session.h"

#include <sqlite3.h>

#include "platform/rtl/ascii.h"
#include "platform/tarnkit/dictionary_db.h"
#include "platform/tarnkit/direct_server.h"

namespace tarnkit {

TTarnSession::~TTarnSession() { Disconnect(); }

std::string TTarnSession::SchemaName() const {
  const std::string name = rtl::Trim(Username);
  // A quoted name keeps its case, so "\"Scott\"" gives Scott while " scott " gives SCOTT.
  if (name.size() > 1 && name.front() == '"' && name.back() == '"') return name.substr(1, name.size() - 2);
  return rtl::UpperCase(name);
}

void TTarnSession::Connect() {
  if (Connected()) return;
  // A direct server text names its dictionary by its SID.
  const std::string dictionary = Direct ? DirectDictionary(Server) : Server;
  SqliteHandle db = OpenDictionary(dictionary);
  ValidateDictionary(db.get(), dictionary);
  CheckLogin(db.get(), SchemaName(), Password);
  CreateUserViews(db.get(), SchemaName());
  // Until this release, a throw from any step above closes the database through SqliteHandle.
  db_ = db.release();
}

void TTarnSession::PerformConnect(bool) { Connect(); }

void TTarnSession::Disconnect() {
  FinalizeStatements();
  // sqlite3_close_v2 defers the close while statements still held by open queries remain
  // unfinalized.
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

void TTarnSession::StartTransaction() {
  // The InTransaction check keeps a second BEGIN from being sent; the result of sqlite3_exec is
  // not checked.
  if (db_ && !InTransaction()) sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
}

void TTarnSession::Commit() {
  if (db_ && InTransaction()) sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
}

bool TTarnSession::InTransaction() const { return db_ && !sqlite3_get_autocommit(db_); }

sqlite3_stmt* TTarnSession::Prepare(const std::string& sql) {
  auto it = free_statements_.find(sql);
  if (it != free_statements_.end() && !it->second.empty()) {
    sqlite3_stmt* stmt = it->second.back();
    it->second.pop_back();
    return stmt;
  }
  sqlite3_stmt* stmt = nullptr;
  // The statement is prepared as persistent because the cache keeps it for reuse; on failure stmt
  // stays null.
  sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
  return stmt;
}

void TTarnSession::Release(const std::string& sql, sqlite3_stmt* stmt) {
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  // A statement whose connection is not the current one, as after a Disconnect while a query still
  // held it, is finalized instead of cached.
  if (db_ && sqlite3_db_handle(stmt) == db_) {
    free_statements_[sql].push_back(stmt);
  } else {
    sqlite3_finalize(stmt);
  }
}

void TTarnSession::FinalizeStatements() {
  for (auto& [sql, statements] : free_statements_) {
    for (sqlite3_stmt* stmt : statements) sqlite3_finalize(stmt);
  }
  free_statements_.clear();
}

std::string TTarnSession::WithDictionary(const std::string& message) const {
  // Appends Server as it stands, so in Direct mode the whole "host:port:SID" text appears.
  return message + " [dictionary '" + Server + "']";
}

}  // namespace tarnkit
