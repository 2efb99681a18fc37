/*
 * Reads a user's pairs file into class pairs and property rules. Read takes it line by line and
 * drops comments and blank lines. Each line with "=" goes to ReadPair, or to ReadRule when its
 * left side has a dot. Pairs are checked and kept at once, against the class table and the earlier
 * pairs. Rules are only collected with their line numbers and checked after the last line, so a
 * rule may come before the pair of its class; the first bad line raises EPairsFileError and
 * nothing is returned.
 */
#include "shiftwell/class_pairs_file.h"

#include "platform/rtl/ascii.h"
#include "platform/rtl/class_registry.h"
#include "platform/rtl/file_io.h"
#include "platform/rtl/text_lines.h"
#include "shiftwell/class_table.h"

namespace shiftwell {
namespace {

// ASCII only: a letter or "_" first, then letters, "_" or digits; "_x1" passes, while "1x", "a-b"
// and "" fail.
bool IsIdentifier(std::string_view name) {
  if (name.empty()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    if (!letter && !(i > 0 && c >= '0' && c <= '9')) return false;
  }
  return true;
}

// The target class of the table that `name` names, in the table's spelling; nullptr
// when the table has none of that name.
const std::string* KnownTarget(const TClassTable& table, std::string_view name) {
  // Returns a pointer into the table, so a target written in another case is stored as the table
  // spells it.
  for (const auto& entry : table.Targets) {
    if (rtl::SameText(entry.text, name)) return &entry.text;
  }
  return nullptr;
}

// Each target once, in table order, joined by ", "; only exact duplicates are merged. It feeds the
// message for an unknown target.
std::string TargetList(const TClassTable& table) {
  std::vector<std::string> names;
  for (const auto& entry : table.Targets) {
    bool seen = false;
    for (const std::string& n : names) seen = seen || n == entry.text;
    if (!seen) names.push_back(entry.text);
  }
  std::string list;
  for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
  return list;
}

// A line of the file without its comment, trimmed.
std::string Content(std::string_view line) { return rtl::Trim(line.substr(0, line.find_first_of(";#"))); }

// A property rule as written, checked once every pair of the file is known.
struct RuleLine {
  // The line the rule stood on, so that CheckRule's error points there and not at the end of the
  // file.
  int number;
  TPropertyRule rule;
};

class PairsFileReader {
 public:
  PairsFileReader(const std::string& path, const TClassTable& table) : path_(path), table_(table) {}

  TPairsFile Read() {
    const std::string text = rtl::ReadFileBytes(path_);
    for (std::string_view raw : rtl::SplitLines(text)) {
      ++number_;
      // number_ counts every line, blank and comment lines too, so messages give the line number
      // an editor shows.
      if (const std::string line = Content(raw); !line.empty()) ReadLine(line);
    }
    // Rules reach file_.rules in the order written; file_ is moved out, so a reader reads only
    // once.
    for (const RuleLine& rule : rules_) CheckRule(rule);
    return std::move(file_);
  }

 private:
  EPairsFileError Fail(int number, const std::string& cause) const {
    return EPairsFileError(path_ + ":" + std::to_string(number) + ": " + cause);
  }

  // Splits at the first "=" and then at the first dot on the left: "A.B=C" is a rule and "A=B" a
  // pair; "A.B.C=D" gives the property "B.C", which ReadRule refuses.
  void ReadLine(const std::string& line) {
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos)
      throw Fail(number_, "expected SOURCE=TARGET or CLASS.PROPERTY=NAME, found '" + line + "'");
    const std::string left = rtl::Trim(std::string_view(line).substr(0, eq));
    const std::string right = rtl::Trim(std::string_view(line).substr(eq + 1));
    if (const std::size_t dot = left.find('.'); dot != std::string::npos) {
      return ReadRule(left.substr(0, dot), left.substr(dot + 1), right);
    }
    ReadPair(left, right);
  }

  void ReadPair(const std::string& source, const std::string& target) {
    if (!IsIdentifier(source)) throw Fail(number_, "'" + source + "' is not a class name");
    const std::string* known = KnownTarget(table_, target);
    if (!known) throw Fail(number_, "'" + target + "' is not one of the Tarnkit classes (" + TargetList(table_) + ")");
    // TargetOf ignores case, so a source already paired by the table or an earlier line is refused
    // in any spelling.
    if (TargetOf(source)) throw Fail(number_, "the class " + source + " already has a pair");
    file_.pairs.push_back({source, *known});
  }

  void ReadRule(const std::string& source, const std::string& property, const std::string& new_name) {
    if (!IsIdentifier(source)) throw Fail(number_, "'" + source + "' is not a class name");
    if (!IsIdentifier(property)) throw Fail(number_, "'" + property + "' is not a property name");
    // An empty new name is a drop on purpose and passes; duplicates below are sought among the
    // rules only, case ignored.
    if (!new_name.empty() && !IsIdentifier(new_name)) throw Fail(number_, "'" + new_name + "' is not a property name");
    for (const RuleLine& earlier : rules_) {
      if (rtl::SameText(earlier.rule.source_class, source) && rtl::SameText(earlier.rule.property, property)) {
        throw Fail(number_, "the property " + source + "." + property + " already has a rule");
      }
    }
    rules_.push_back({number_, {source, property, new_name}});
  }

  // The target of a source class of the table or of the file so far; nullptr if none.
  const std::string* TargetOf(std::string_view source) const {
    if (const std::string* target = table_.FindTarget(source)) return target;
    for (const TClassPair& pair : file_.pairs) {
      if (rtl::SameText(pair.source, source)) return &pair.target;
    }
    return nullptr;
  }

  void CheckRule(const RuleLine& line) {
    const TPropertyRule& rule = line.rule;
    const std::string* target = TargetOf(rule.source_class);
    if (!target) throw Fail(line.number, "the class " + rule.source_class + " has no class pair");
    // When the registry does not know the target class, any new name is accepted; Left and Top
    // pass for any target, and an empty new name skips the test.
    const rtl::TClassInfo* info = rtl::GetClass(*target);
    const bool kept =
        !info || info->HasPublishedProperty(rule.new_name) || rule.new_name == "Left" || rule.new_name == "Top";
    if (!rule.new_name.empty() && !kept) {
      throw Fail(line.number,
                 *target + " has no property " + rule.new_name + " to take " + rule.source_class + "." + rule.property);
    }
    file_.rules.Add(rule);
  }

  // A reference to the caller's path, so the reader must end before that string does, as it does
  // inside ReadClassPairsFile.
  const std::string& path_;
  const TClassTable& table_;
  int number_ = 0;
  std::vector<RuleLine> rules_;
  TPairsFile file_;
};

}  // namespace

TPairsFile ReadClassPairsFile(const std::string& path, const TClassTable& table) {
  return PairsFileReader(path, table).Read();
}

}  // namespace shiftwell
