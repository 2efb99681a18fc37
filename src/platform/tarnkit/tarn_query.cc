/*
 * Runs SQL on the session's SQLite dictionary in the manner of an Oracle dataset. SetSQL makes the
 * parameters of the ":name" marks, and Open prepares through the session's statement cache, binds
 * the set parameters, builds the fields from the result columns and steps to the first row; Next
 * steps on until eof_. Fields read their query's live statement, so they see the current row, and
 * nothing once eof_ is set. Close hands the statement back to the session, and SQLite errors reach
 * callers as ORA- messages naming the dictionary.
 */
#include "platform/tarnkit/tarn_query.h"

#include <sqlite3.h>

#include <cctype>

#include "platform/rtl/ascii.h"
#include "platform/tarnkit/tarn_error.h"
#include "platform/tarnkit/tarn_session.h"

namespace tarnkit {
namespace {

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '#'; }

// The ":name" parameters of an SQL text in order of first appearance, outside quotes.
std::vector<std::string> ParameterNames(std::string_view sql) {
  std::vector<std::string> names;
  char quote = 0;
  // A quote ends at the next same character, so a doubled '' closes and reopens it and its
  // contents stay skipped; "a = ':x' and b = :y" yields only y.
  for (std::size_t i = 0; i < sql.size(); ++i) {
    const char c = sql[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == ':' && i + 1 < sql.size() && IsNameChar(sql[i + 1])) {
      std::size_t end = i + 1;
      while (end < sql.size() && IsNameChar(sql[end])) ++end;
      std::string name(sql.substr(i + 1, end - i - 1));
      bool known = false;
      // Names match without letter case, so ":Pkg" then ":PKG" make one parameter spelled as the
      // first.
      for (const auto& n : names) known = known || rtl::SameText(n, name);
      if (!known) names.push_back(std::move(name));
      // Moves to the name's last character, so the loop's ++i resumes right after the name.
      i = end - 1;
    }
  }
  return names;
}

// Oracle's wording for what SQLite reports.
std::string OracleMessage(const std::string& sqlite_message) {
  if (sqlite_message.rfind("no such table", 0) == 0) {
    return "ORA-00942: table or view does not exist (" + sqlite_message + ")";
  }
  if (sqlite_message.rfind("no such column: ", 0) == 0) {
    // 16 is the length of "no such column: ", so "no such column: objname" becomes ORA-00904:
    // "OBJNAME".
    return "ORA-00904: \"" + rtl::UpperCase(sqlite_message.substr(16)) + "\": invalid identifier";
  }
  if (sqlite_message.find("syntax error") != std::string::npos) {
    return "ORA-00900: invalid SQL statement (" + sqlite_message + ")";
  }
  return "ORA-01115: IO error reading block from file (" + sqlite_message + ")";
}

}  // namespace

// A field holds no value of its own; at the end the row is null, and the readers below then give
// null, empty or 0.
sqlite3_stmt* TTarnField::Row() const { return query_->eof_ ? nullptr : query_->stmt_; }

bool TTarnField::IsNull() const {
  sqlite3_stmt* row = Row();
  return !row || sqlite3_column_type(row, index_) == SQLITE_NULL;
}

std::string TTarnField::AsString() const {
  sqlite3_stmt* row = Row();
  if (!row) return {};
  const auto* text = sqlite3_column_text(row, index_);
  if (!text) return {};
  // The length comes from sqlite3_column_bytes, so zero bytes inside the text are kept.
  return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(row, index_)));
}

long long TTarnField::AsInteger() const {
  sqlite3_stmt* row = Row();
  return row ? sqlite3_column_int64(row, index_) : 0;
}

TTarnQuery::TTarnQuery(TTarnSession* session) : session_(session) {}

TTarnQuery::~TTarnQuery() { Close(); }

void TTarnQuery::SetSQL(std::string sql) {
  Close();
  sql_ = std::move(sql);
  params_.clear();
  for (auto& name : ParameterNames(sql_)) params_.emplace_back(std::move(name));
}

TTarnParam& TTarnQuery::ParamByName(std::string_view name) {
  for (auto& p : params_) {
    if (rtl::SameText(p.Name(), name)) return p;
  }
  throw ETarnError("Parameter '" + std::string(name) + "' not found");
}

void TTarnQuery::Open() {
  Close();
  if (!session_ || !session_->Connected()) throw ETarnError("ORA-03114: not connected to ORACLE");
  stmt_ = session_->Prepare(sql_);
  // A failed prepare gives null, and the connection's error code describes it.
  if (!stmt_) RaiseSqlError(sqlite3_errcode(session_->Handle()));
  Bind();
  // The fields are rebuilt after Bind and before the first Step; Close has already cleared the old
  // ones.
  for (int i = 0; i < sqlite3_column_count(stmt_); ++i) fields_.emplace_back(sqlite3_column_name(stmt_, i), this, i);
  Step();
}

void TTarnQuery::Bind() {
  for (int i = 1; i <= sqlite3_bind_parameter_count(stmt_); ++i) {
    const char* raw = sqlite3_bind_parameter_name(stmt_, i);
    if (!raw) continue;
    // SQLite keeps the ':' prefix in the name, so it is dropped before matching; nameless "?"
    // markers and parameters without a value stay unbound.
    const std::string_view name = std::string_view(raw).substr(1);
    for (const auto& p : params_) {
      if (!rtl::SameText(p.Name(), name) || p.IsNull()) continue;
      if (p.IsInteger()) {
        // An integer parameter holds the text std::to_string made, so stoll turns it back into the
        // same number.
        sqlite3_bind_int64(stmt_, i, std::stoll(p.Text()));
      } else {
        sqlite3_bind_text(stmt_, i, p.Text().c_str(), static_cast<int>(p.Text().size()), SQLITE_TRANSIENT);
      }
    }
  }
}

void TTarnQuery::Step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) {
    eof_ = false;
  } else if (rc == SQLITE_DONE) {
    eof_ = true;
  } else {
    RaiseSqlError(rc);
  }
}

void TTarnQuery::RaiseSqlError(int rc) {
  // The message is read before Close resets the statement on the same connection.
  const std::string message = session_->Handle() ? sqlite3_errmsg(session_->Handle()) : sqlite3_errstr(rc);
  Close();
  throw ETarnError(session_->WithDictionary(OracleMessage(message)));
}

void TTarnQuery::Next() {
  if (!eof_) Step();
}

void TTarnQuery::Close() {
  // The session caches the statement under sql_, which is why SetSQL calls Close before changing
  // sql_.
  if (stmt_) session_->Release(sql_, stmt_);
  stmt_ = nullptr;
  fields_.clear();
  // Setting eof_ makes every field of a closed query read as null.
  eof_ = true;
}

TTarnField* TTarnQuery::FindField(std::string_view name) {
  for (auto& f : fields_) {
    if (rtl::SameText(f.FieldName(), name)) return &f;
  }
  return nullptr;
}

TTarnField& TTarnQuery::FieldByName(std::string_view name) {
  if (TTarnField* f = FindField(name)) return *f;
  throw ETarnError("Field '" + std::string(name) + "' not found");
}

}  // namespace tarnkit
