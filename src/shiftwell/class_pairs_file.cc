#include "shiftwell/class_pairs_file.h"

#include "platform/rtl/ascii.h"
#include "platform/rtl/file_io.h"
#include "platform/rtl/text_lines.h"
#include "shiftwell/class_table.h"

namespace shiftwell {
namespace {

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
  for (const auto& entry : table.Targets) {
    if (rtl::SameText(entry.text, name)) return &entry.text;
  }
  return nullptr;
}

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

}  // namespace

std::vector<TClassPair> ReadClassPairsFile(const std::string& path, const TClassTable& table) {
  const std::string text = rtl::ReadFileBytes(path);
  std::vector<TClassPair> pairs;
  int number = 0;
  for (std::string_view raw : rtl::SplitLines(text)) {
    ++number;
    const std::string line = rtl::Trim(raw);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    auto fail = [&](const std::string& cause) -> EPairsFileError {
      return EPairsFileError(path + ":" + std::to_string(number) + ": " + cause);
    };
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) throw fail("expected SOURCE=TARGET, found '" + line + "'");
    const std::string source = rtl::Trim(std::string_view(line).substr(0, eq));
    const std::string target = rtl::Trim(std::string_view(line).substr(eq + 1));
    if (!IsIdentifier(source)) throw fail("'" + source + "' is not a class name");
    const std::string* known = KnownTarget(table, target);
    if (!known) throw fail("'" + target + "' is not one of the Tarnkit classes (" + TargetList(table) + ")");
    if (table.FindTarget(source)) throw fail("the class " + source + " already has a pair");
    for (const TClassPair& earlier : pairs) {
      if (rtl::SameText(earlier.source, source)) throw fail("the class " + source + " already has a pair");
    }
    pairs.push_back({source, *known});
  }
  return pairs;
}

}  // namespace shiftwell
