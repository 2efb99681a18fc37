#include "shiftwell/ll1_parser.h"

#include <algorithm>
#include <cstring>

#include "platform/rtl/ascii.h"
#include "platform/rtl/assertion.h"

namespace shiftwell {
namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Ends a parse that nests too deeply.
struct DepthExceeded {};

constexpr const char* kInvalidRule = "Cannot add rule. Invalid rule format.";
constexpr const char* kPlaceholder = "<__spec>";

// Splits the rule's body into alternatives at each "|", resolving escapes.
std::vector<std::string> SplitAlternatives(std::string_view body) {
  std::vector<std::string> alternatives(1);
  for (std::size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    if (c == '|') {
      alternatives.emplace_back();
    } else if (c == '\\') {
      if (i + 1 >= body.size()) throw EGrammarError(kInvalidRule);
      if (body[i + 1] >= '0' && body[i + 1] <= '9') {
        int code = 0;
        while (i + 1 < body.size() && body[i + 1] >= '0' && body[i + 1] <= '9') code = code * 10 + (body[++i] - '0');
        alternatives.back() += static_cast<char>(code);
      } else {
        alternatives.back() += body[++i];
      }
    } else {
      alternatives.back() += c;
    }
  }
  return alternatives;
}

// Every result of replacing each placeholder in turn by each of the substitutes.
void Expand(const std::string& text, const std::vector<std::string>& substitutes, std::vector<std::string>& out) {
  const std::size_t at = text.find(kPlaceholder);
  if (at == std::string::npos) {
    if (std::find(out.begin(), out.end(), text) == out.end()) out.push_back(text);
    return;
  }
  for (const std::string& substitute : substitutes) {
    Expand(text.substr(0, at) + substitute + text.substr(at + std::strlen(kPlaceholder)), substitutes, out);
  }
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// 0 for a literal first item (or none), 1 for a terminal class, 2 for a nonterminal.
int FirstItemKind(const std::string& alternative) {
  if (ReferenceEnd(alternative, 0) == 0) return 0;
  return alternative.compare(0, 2, "<*") == 0 ? 1 : 2;
}

}  // namespace

std::size_t ReferenceEnd(std::string_view alternative, std::size_t at) {
  if (alternative[at] != '<' || at + 1 >= alternative.size()) return 0;
  const char next = alternative[at + 1];
  if (next == '<' || next == '>') return 0;
  for (std::size_t i = at + 1; i < alternative.size(); ++i) {
    if (alternative[i] == '>') return i + 1;
    if (alternative[i] == '<') return 0;
  }
  return 0;
}

std::unique_ptr<TParseState> TParseState::Clone() const {
  auto copy = std::make_unique<TParseState>(Parser);
  copy->Assign(*this);
  return copy;
}

TLL1Parser::TLL1Parser(std::unique_ptr<TParseState> state)
    : State(state ? std::move(state) : std::make_unique<TParseState>(this)) {
  State->Parser = this;
}

TLL1Parser::~TLL1Parser() = default;

void TLL1Parser::AddRule(std::string_view rule_text) {
  rtl::Assert(!Prepared, "rules are added before the first parse");
  if (rule_text.size() < 2) return;
  const std::string rule = rtl::LowerCase(rule_text);
  const std::size_t last = rule.size() == 2 ? 1 : rule.size() - 2;
  std::size_t close = std::string::npos;
  for (std::size_t i = 1; i <= last; ++i) {
    if (rule[i] == '>') {
      close = i;
      break;
    }
  }
  if (close == std::string::npos) throw EGrammarError(kInvalidRule);
  const std::string name = rule.substr(0, close + 1);
  const std::string_view body = std::string_view(rule).substr(std::min(rule.size(), close + 2));
  std::vector<std::string> alternatives;
  if (!body.empty()) alternatives = SplitAlternatives(body);
  const std::size_t index = rules_.Add(name, std::make_unique<Alternatives_t>());
  Alternatives_t& list = *rules_.Object(index);
  list.insert(list.end(), alternatives.begin(), alternatives.end());
}

const std::vector<std::string>* TLL1Parser::Alternatives(std::string_view name) const {
  const auto index = rules_.IndexOf(name);
  return index ? rules_.Object(*index).get() : nullptr;
}

void TLL1Parser::Prepare() {
  RemoveEmptyAlternatives();
  SortAlternatives();
  rule_index_.clear();
  Prepared = true;
}

// An empty alternative of N is removed by writing every use of N with and without it.
void TLL1Parser::RemoveEmptyAlternatives() {
  for (std::size_t n = 0; n < rules_.Count(); ++n) {
    Alternatives_t& own = *rules_.Object(n);
    if (std::find(own.begin(), own.end(), "") == own.end()) continue;
    const std::string& name = rules_[n];
    std::vector<std::size_t> order;
    for (std::size_t r = 0; r < rules_.Count(); ++r) {
      if (r != n) order.push_back(r);
    }
    order.push_back(n);
    for (std::size_t r : order) {
      const Alternatives_t substitutes = own;  // as they stand at the beginning of this rewrite
      std::vector<std::string> results;
      for (const std::string& alternative : *rules_.Object(r)) {
        Expand(ReplaceAll(alternative, name, kPlaceholder), substitutes, results);
      }
      Alternatives_t rewritten;
      for (const std::string& result : results) {
        const std::string text = ReplaceAll(result, kPlaceholder, name);
        if (std::find(rewritten.begin(), rewritten.end(), text) == rewritten.end()) rewritten.push_back(text);
      }
      *rules_.Object(r) = std::move(rewritten);
    }
    own.erase(std::find(own.begin(), own.end(), ""));
  }
}

// Literals first, then terminal classes, then nonterminals; within a kind, longer
// extensions of a text before the text (descending order).
void TLL1Parser::SortAlternatives() {
  for (auto& entry : rules_) {
    std::stable_sort(entry.object->begin(), entry.object->end(), [](const std::string& a, const std::string& b) {
      const int ka = FirstItemKind(a), kb = FirstItemKind(b);
      if (ka != kb) return ka < kb;
      return rtl::CompareText(a, b) > 0;
    });
  }
}

bool TLL1Parser::Parse(std::string_view text, std::string_view start, int& pos) {
  if (!Prepared) Prepare();
  Text = text;
  State->Pos = pos;
  depth_ = 0;
  memo_.clear();
  BeforeParse();
  bool result = false;
  try {
    result = ParseNonterminal(std::string(start));
  } catch (const DepthExceeded&) {
    result = false;
  }
  AfterParse(result);
  if (result) pos = State->Pos;
  return result;
}

std::size_t TLL1Parser::RuleIndex(const std::string& name) {
  if (const auto known = rule_index_.find(name); known != rule_index_.end()) return known->second;
  const auto index = rules_.IndexOf(name);
  if (!index) throw EGrammarError("Unknown nonterminal: " + name);
  rule_index_.emplace(name, *index);
  return *index;
}

bool TLL1Parser::ParseNonterminal(const std::string& name) {
  const std::size_t index = RuleIndex(name);
  const std::uint64_t key = static_cast<std::uint64_t>(index) << 32 | static_cast<std::uint32_t>(State->Pos);
  const bool may_remember = MayRememberSuccess();
  if (const auto known = memo_.find(key); known != memo_.end()) {
    if (known->second < 0) return false;
    if (may_remember) {
      State->Pos = known->second;
      return true;
    }
  }
  if (depth_ >= kMaxDepth) throw DepthExceeded{};
  ++depth_;
  struct DepthGuard {
    int& depth;
    ~DepthGuard() { --depth; }
  } guard{depth_};
  for (const std::string& alternative : *rules_.Object(index)) {
    const std::unique_ptr<TParseState> snapshot = State->Clone();
    if (MatchAlternative(alternative)) {
      if (may_remember) memo_[key] = State->Pos;
      return true;
    }
    State->Assign(*snapshot);
  }
  memo_[key] = -1;
  return false;
}

bool TLL1Parser::MatchAlternative(const std::string& alternative) {
  std::size_t k = 0;
  while (true) {
    std::size_t end = 0;
    while (k < alternative.size() && (end = ReferenceEnd(alternative, k)) == 0) {
      const auto at = static_cast<std::size_t>(State->Pos - 1);
      if (at >= Text.size() || AsciiLower(Text[at]) != alternative[k]) return false;
      ++k;
      ++State->Pos;
    }
    if (k >= alternative.size()) return true;
    const std::string reference = alternative.substr(k, end - k);
    k = end;
    const bool matched = reference.compare(0, 2, "<*") == 0 ? ParseTerminal(reference) : ParseNonterminal(reference);
    if (!matched) return false;
  }
}

bool TLL1Parser::ParseTerminal(const std::string& name) {
  auto cached = terminal_sets_.find(name);
  if (cached == terminal_sets_.end()) {
    std::pair<CharSet, bool> entry;
    GetTerminalSet(name, entry.first, entry.second);
    cached = terminal_sets_.emplace(name, entry).first;
  }
  const auto& [set, single] = cached->second;
  auto in_set = [&](std::size_t at) { return at < Text.size() && set.test(static_cast<unsigned char>(Text[at])); };
  std::size_t at = static_cast<std::size_t>(State->Pos - 1);
  const std::size_t start = at;
  if (single) {
    if (in_set(at)) ++at;
  } else {
    while (in_set(at)) ++at;
  }
  State->Pos += static_cast<int>(at - start);
  return at > start;
}

void TLL1Parser::GetTerminalSet(const std::string& name, CharSet& set, bool& single) {
  set.reset();
  auto range = [&](char from, char to) {
    for (int c = static_cast<unsigned char>(from); c <= static_cast<unsigned char>(to); ++c)
      set.set(static_cast<std::size_t>(c));
  };
  auto letters = [&] { range('A', 'Z'), range('a', 'z'), set.set('_'); };
  auto symbols = [&] {
    for (int c = 1; c < 256; ++c) set.set(static_cast<std::size_t>(c));
    set.reset('\'');
  };
  single = name == "<*char>" || name == "<*symbol>" || name == "<*digit>";
  if (name == "<*char>") {
    letters();
  } else if (name == "<*symbol>" || name == "<*symbols>") {
    symbols();
  } else if (name == "<*digit>" || name == "<*digits>") {
    range('0', '9');
  } else if (name == "<*chars_or_digits>") {
    letters(), range('0', '9');
  } else if (name == "<*hexs>") {
    range('0', '9'), range('A', 'F'), range('a', 'f');
  } else {
    throw rtl::EAssertionFailed("Unknown terminal class: " + name);
  }
}

}  // namespace shiftwell
