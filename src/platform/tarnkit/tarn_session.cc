#include "platform/tarnkit/tarn_session.h"

#include "platform/rtl/ascii.h"
#include "platform/tarnkit/dictionary_db.h"

namespace tarnkit {

TTarnSession::~TTarnSession() { Disconnect(); }

std::string TTarnSession::SchemaName() const {
  const std::string name = rtl::Trim(Username);
  if (name.size() > 1 && name.front() == '"' && name.back() == '"') return name.substr(1, name.size() - 2);
  return rtl::UpperCase(name);
}

void TTarnSession::Connect() {
  if (Connected()) return;
  SqliteHandle db = OpenDictionary(Server);
  ValidateDictionary(db.get(), Server);
  CheckLogin(db.get(), SchemaName(), Password);
  CreateUserViews(db.get(), SchemaName());
  db_ = db.release();
}

void TTarnSession::PerformConnect(bool) { Connect(); }

void TTarnSession::Disconnect() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

std::string TTarnSession::WithDictionary(const std::string& message) const {
  return message + " [dictionary '" + Server + "']";
}

}  // namespace tarnkit
