#include <sqlite3.h>

#include <charconv>
#include <iterator>
#include <stdexcept>
#include <string>

#include "cli/brcc32_arguments.h"
#include "fuzz/fuzz_entries.h"
#include "fuzz/sandbox.h"
#include "platform/rtl/file_io.h"
#include "platform/tarnkit/dictionary_db.h"
#include "platform/tarnkit/tarn_error.h"
#include "platform/tarnkit/tarn_session.h"
#include "wrapsmith/argument_reader.h"
#include "wrapsmith/package_selection.h"
#include "wrapsmith/package_wrapper.h"

namespace fuzz {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// A field of a row as an SQL value: NULL when empty, a number when it reads as one,
// else a string (a hand-made dictionary may hold text where numbers belong).
std::string SqlValue(std::string_view field) {
  if (field.empty()) return "NULL";
  long long number = 0;
  const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), number);
  if (ec == std::errc() && end == field.data() + field.size()) return std::to_string(number);
  std::string text(field);
  for (char& c : text) {
    if (c == '\0') c = ' ';  // the script is run as a C string
  }
  return tarnkit::SqlQuote(text);
}

constexpr const char* kColumns[] = {"argument_name", "position",    "sequence",       "data_level", "data_type",
                                    "in_out",        "data_length", "data_precision", "data_scale", "char_length",
                                    "type_owner",    "type_name",   "type_subname"};

// The dictionary script: SCOTT's package PKG with the subprogram SUB, whose argument rows
// are the lines of `data`, fields separated by "|" in the order of kColumns.
std::string DictionaryScript(std::string_view data) {
  std::string script =
      "CREATE TABLE all_objects (owner, object_name, object_type, status);\n"
      "INSERT INTO all_objects VALUES ('SCOTT', 'PKG', 'PACKAGE', 'VALID');\n"
      "CREATE TABLE all_arguments (owner, package_name, object_name, overload";
  for (const char* column : kColumns) script += std::string(", ") + column;
  script += ");\n";
  int line_number = 0;
  for (std::string_view line : Split(data, '\n')) {
    ++line_number;
    const std::vector<std::string_view> fields = Split(line, '|');
    script += "INSERT INTO all_arguments VALUES ('SCOTT', 'PKG', 'SUB', NULL";
    for (std::size_t i = 0; i < std::size(kColumns); ++i) {
      const std::string_view field = i < fields.size() ? fields[i] : std::string_view();
      script += ", ";
      // Rows without a sequence or level keep the order of the lines, at the top level.
      if (field.empty() && i == 2) {
        script += std::to_string(line_number);
      } else if (field.empty() && (i == 1 || i == 3)) {
        script += "0";
      } else {
        script += SqlValue(field);
      }
    }
    script += ");\n";
  }
  return script;
}

bool HasViewOrTrigger(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT 1 FROM main.sqlite_master WHERE type IN ('view', 'trigger')", -1, &stmt, nullptr);
  const bool found = sqlite3_step(stmt) == SQLITE_ROW;
  sqlite3_finalize(stmt);
  return found;
}

}  // namespace

void ArgumentReader(std::string_view data) {
  const std::filesystem::path script = FreshSandbox() / "dictionary.sql";
  rtl::WriteFileAtomic(script, DictionaryScript(data));
  tarnkit::TTarnSession session;
  session.Server = script.string();
  session.Username = "scott";
  wrapsmith::TPackageWrapper wrapper(session);
  wrapsmith::BuildModel(wrapper.Packages, {{"PKG", {"SUB"}}});
  wrapper.UpdateTypeMaps();
  wrapsmith::TWrappedProcedure& procedure = wrapper.Packages[0].Procedures[0];
  try {
    wrapsmith::ReadArguments(wrapper, procedure);
  } catch (const std::runtime_error&) {
    // Refused rows leave nothing half read behind.
    if (procedure.Parameters.Count() != 0 || !wrapper.TypeDefs.empty()) Fail("a refused read leaves arguments");
  }
}

void DictionaryScriptLoader(std::string_view data) {
  const std::filesystem::path folder = FreshSandbox();
  const std::string script = (folder / "dictionary.sql").string();
  rtl::WriteFileAtomic(script, std::string(data));
  try {
    const tarnkit::SqliteHandle db = tarnkit::OpenDictionary(script);
    tarnkit::ValidateDictionary(db.get(), script);
    tarnkit::CreateUserViews(db.get(), "SCOTT");
    if (sqlite3_db_name(db.get(), 2)) Fail("a dictionary script attached a database");
    const bool is_database = data.substr(0, 16) == std::string_view("SQLite format 3\0", 16);
    if (!is_database && HasViewOrTrigger(db.get())) Fail("a dictionary script left a view or trigger");
  } catch (const tarnkit::ETarnError&) {
    // A script that does not load, or is not a dictionary.
  }
  const auto files = std::distance(std::filesystem::directory_iterator(folder), {});
  if (files != 1) Fail("loading a dictionary script wrote a file");
}

void ResourceCompilerArguments(std::string_view data) {
  // The arguments are the bytes cut at each NUL, as a command line reaches main.
  std::vector<std::string> argv;
  if (!data.empty()) {
    for (std::string_view arg : Split(data, '\0')) argv.emplace_back(arg);
  }
  brcc32::Arguments args;
  if (brcc32::ParseArguments(argv, args) && (args.script.empty() || args.output.empty())) {
    Fail("a command line is accepted without a script or an output");
  }
}

}  // namespace fuzz
