#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3_stmt;

namespace tarnkit {

class TTarnSession;
class TTarnQuery;

// A named parameter of a query (":packagename"), bound as a string or an integer.
class TTarnParam {
 public:
  explicit TTarnParam(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  void SetAsString(std::string value) { value_ = std::move(value), is_integer_ = false; }
  void SetAsInteger(long long value) { value_ = std::to_string(value), is_integer_ = true; }
  bool IsNull() const { return !value_.has_value(); }
  bool IsInteger() const { return is_integer_; }
  const std::string& Text() const { return *value_; }

 private:
  std::string name_;
  std::optional<std::string> value_;
  bool is_integer_ = false;
};

// A column of the query's current row, read when asked for. NULL reads as the empty
// string or 0, and so does every column once the query is at its end.
class TTarnField {
 public:
  TTarnField(std::string name, const TTarnQuery* query, int index)
      : name_(std::move(name)), query_(query), index_(index) {}
  const std::string& FieldName() const { return name_; }
  bool IsNull() const;
  std::string AsString() const;
  long long AsInteger() const;

 private:
  sqlite3_stmt* Row() const;

  std::string name_;
  const TTarnQuery* query_;  // not owned: the query the field belongs to
  int index_;
};

// A forward-only query on a session: rows come in the order the SQL text asks for.
class TTarnQuery {
 public:
  explicit TTarnQuery(TTarnSession* session = nullptr);
  ~TTarnQuery();
  TTarnQuery(const TTarnQuery&) = delete;
  TTarnQuery& operator=(const TTarnQuery&) = delete;

  void SetSession(TTarnSession* session) { session_ = session; }
  TTarnSession* Session() const { return session_; }

  // Sets the SQL text; closes the query and makes a parameter of every ":name" in it.
  void SetSQL(std::string sql);
  const std::string& SQL() const { return sql_; }

  // The parameter of that name (letter case ignored); raises when the text has none.
  TTarnParam& ParamByName(std::string_view name);

  // Runs the query and moves to its first row; raises ETarnError on an SQL error or
  // when the session is not connected.
  void Open();
  void Close();
  bool Active() const { return stmt_ != nullptr; }
  bool Eof() const { return eof_; }
  void Next();

  // Raises when the result has no such column.
  TTarnField& FieldByName(std::string_view name);
  // nullptr when the result has no such column.
  TTarnField* FindField(std::string_view name);
  int FieldCount() const { return static_cast<int>(fields_.size()); }

 private:
  friend class TTarnField;

  void Bind();
  void Step();
  [[noreturn]] void RaiseSqlError(int rc);

  TTarnSession* session_;  // not owned
  std::string sql_;
  std::vector<TTarnParam> params_;
  std::vector<TTarnField> fields_;
  sqlite3_stmt* stmt_ = nullptr;
  bool eof_ = true;
};

}  // namespace tarnkit
