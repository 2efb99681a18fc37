/*
 * Parses text by recursive descent over a grammar given as rule texts like "<name> a|<other>b".
 * AddRule lowercases each rule and splits it into alternatives. Prepare runs once, before the
 * first parse: it inlines rules that can match nothing, sorts and compiles the alternatives into
 * items, then computes start characters and which rules leave a trace. Parse walks the compiled
 * rules from a 1-based position, remembering results by rule and position and saving the state
 * between alternatives. Subclasses hook in through terminal classes, rule roles, state cloning and
 * the before/after parse calls.
 */
#include "shiftwell/ll1_parser.h"

#include <algorithm>
#include <optional>

#include "platform/rtl/ascii.h"
#include "platform/rtl/assertion.h"

namespace shiftwell {
namespace {

// Only A to Z are folded, so other bytes match a literal only exactly.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Ends a parse that nests too deeply.
struct DepthExceeded {};

// Thrown for a rule without a closing '>' after its name, or for a body ending in a lone
// backslash.
constexpr const char* kInvalidRule = "Cannot add rule. Invalid rule format.";
// Stands for each use of a rule with an empty alternative while the alternatives that
// use it are written out with and without it.
constexpr std::string_view kNullableRuleUse = "<__nullable_rule_use>";

// Splits the rule's body into alternatives at each "|", resolving escapes.
std::vector<std::string> SplitAlternatives(std::string_view body) {
  // Starts with one empty alternative, so "x|" yields "x" and "", the empty alternative that lets
  // the rule match nothing.
  std::vector<std::string> alternatives(1);
  for (std::size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    if (c == '|') {
      alternatives.emplace_back();
    } else if (c == '\\') {
      if (i + 1 >= body.size()) throw EGrammarError(kInvalidRule);
      // Digits are read greedily as a decimal character code, so "\124" adds a literal '|' instead
      // of splitting there.
      if (body[i + 1] >= '0' && body[i + 1] <= '9') {
        int code = 0;
        while (i + 1 < body.size() && body[i + 1] >= '0' && body[i + 1] <= '9') code = code * 10 + (body[++i] - '0');
        alternatives.back() += static_cast<char>(code);
      } else {
        // Any other escaped character is kept as it stands, as in "\|" or "\<".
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
  const std::size_t at = text.find(kNullableRuleUse);
  if (at == std::string::npos) {
    // Duplicate results are dropped, so one expansion reached twice is added once.
    if (std::find(out.begin(), out.end(), text) == out.end()) out.push_back(text);
    return;
  }
  for (const std::string& substitute : substitutes) {
    Expand(text.substr(0, at) + substitute + text.substr(at + kNullableRuleUse.size()), substitutes, out);
  }
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so a replacement is never searched again.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// 0 for a literal first item (or none), 1 for a terminal class, 2 for a nonterminal.
int FirstItemKind(const std::string& alternative) {
  // An alternative starting with a plain character, or an empty one, counts as a literal.
  if (ReferenceEnd(alternative, 0) == 0) return 0;
  return alternative.compare(0, 2, "<*") == 0 ? 1 : 2;
}

}  // namespace

// Returns the offset just past the '>' closing a reference at `at`, for example 6 for "<name>x" at
// 0. It returns 0 for "<<", "<>", a second '<' before the '>', or no '>' at all; these are read as
// literal characters.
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

// Subclasses override Clone to copy their own fields; this base copy covers the base state only.
std::unique_ptr<TParseState> TParseState::Clone() const {
  auto copy = std::make_unique<TParseState>(Parser);
  copy->Assign(*this);
  return copy;
}

TLL1Parser::TLL1Parser(std::unique_ptr<TParseState> state)
    : State(state ? std::move(state) : std::make_unique<TParseState>(this)) {
  // The owner is set here whether the state was passed in or made here.
  State->Parser = this;
}

TLL1Parser::~TLL1Parser() = default;

// The whole rule is lowercased, literals and terminal class names included. The name runs to the
// first '>', and the body begins two characters later, past one separator. A body left empty gives
// the rule no alternatives.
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
  // The min keeps the body's start inside the string when nothing follows the separator.
  const std::string_view body = std::string_view(rule).substr(std::min(rule.size(), close + 2));
  std::vector<std::string> alternatives;
  // The alternatives are appended to the list made for the name by this Add.
  if (!body.empty()) alternatives = SplitAlternatives(body);
  const std::size_t index = rules_.Add(name, std::make_unique<TextAlternatives>());
  TextAlternatives& list = *rules_.Object(index);
  list.insert(list.end(), alternatives.begin(), alternatives.end());
}

const std::vector<std::string>* TLL1Parser::Alternatives(std::string_view name) const {
  const auto index = rules_.IndexOf(name);
  return index ? rules_.Object(*index).get() : nullptr;
}

// The order matters: sorting must see the expanded alternatives, compiling their final texts, and
// start sets and traces need the compiled items and roles.
void TLL1Parser::Prepare() {
  RemoveEmptyAlternatives();
  SortAlternatives();
  Compile();
  ComputeStarts();
  ComputeTraces();
  Prepared = true;
}

void TLL1Parser::RemoveEmptyAlternatives() {
  for (std::size_t n = 0; n < rules_.Count(); ++n) {
    TextAlternatives& own = *rules_.Object(n);
    // Only rules with an empty alternative are rewritten.
    if (std::find(own.begin(), own.end(), "") == own.end()) continue;
    const std::string& name = rules_[n];
    std::vector<std::size_t> order;
    for (std::size_t r = 0; r < rules_.Count(); ++r) {
      if (r != n) order.push_back(r);
    }
    // The rule itself is rewritten last, so every other rule is expanded with its alternatives as
    // they stood.
    order.push_back(n);
    for (std::size_t r : order) {
      const TextAlternatives substitutes = own;  // as they stand at the beginning of this rewrite
      std::vector<std::string> results;
      for (const std::string& alternative : *rules_.Object(r)) {
        // Each use of the rule is replaced by each of its alternative texts. For example, with <a>
        // = "x|", the alternative "<a>y" becomes "xy" and "y".
        Expand(ReplaceAll(alternative, name, kNullableRuleUse), substitutes, results);
      }
      TextAlternatives rewritten;
      for (const std::string& result : results) {
        const std::string text = ReplaceAll(result, kNullableRuleUse, name);
        if (std::find(rewritten.begin(), rewritten.end(), text) == rewritten.end()) rewritten.push_back(text);
      }
      *rules_.Object(r) = std::move(rewritten);
    }
    // The rewrite was deduplicated, so at most one empty alternative is left to remove.
    own.erase(std::find(own.begin(), own.end(), ""));
  }
}

// Literals first, then terminal classes, then nonterminals; within a kind, longer
// extensions of a text before the text (descending order).
void TLL1Parser::SortAlternatives() {
  for (auto& entry : rules_) {
    // The first alternative that matches wins, so "begin" is placed before "be" and is tried
    // first.
    std::stable_sort(entry.object->begin(), entry.object->end(), [](const std::string& a, const std::string& b) {
      const int ka = FirstItemKind(a), kb = FirstItemKind(b);
      if (ka != kb) return ka < kb;
      return rtl::CompareText(a, b) > 0;
    });
  }
}

// Turns each alternative into items, with rules and terminal classes by index.
void TLL1Parser::Compile() {
  // Two passes: every rule is created first, so that references compile to indices that follow
  // rules_ order.
  compiled_.clear();
  terminals_.clear();
  for (std::size_t r = 0; r < rules_.Count(); ++r) {
    TRule rule;
    rule.Name = rules_[r];
    rule.Role = RoleOf(rule.Name);
    compiled_.push_back(std::move(rule));
  }
  std::unordered_map<std::string, std::uint32_t> terminal_index;
  for (std::size_t r = 0; r < rules_.Count(); ++r) {
    for (const std::string& text : *rules_.Object(r)) {
      TAlternative alternative;
      for (std::size_t k = 0; k < text.size();) {
        const std::size_t end = ReferenceEnd(text, k);
        if (end == 0) {
          alternative.Items.push_back({TItem::Kind::Literal, text[k++], 0});
          continue;
        }
        const std::string reference = text.substr(k, end - k);
        k = end;
        if (reference.compare(0, 2, "<*") != 0) {
          alternative.Items.push_back(CompileReference(reference));
          continue;
        }
        // Each terminal class name is resolved by GetTerminalSet only once, then shared by index.
        auto [known, added] = terminal_index.emplace(reference, static_cast<std::uint32_t>(terminals_.size()));
        if (added) {
          TTerminal terminal;
          GetTerminalSet(reference, terminal.Chars, terminal.Single);
          terminals_.push_back(terminal);
        }
        alternative.Items.push_back({TItem::Kind::Terminal, 0, known->second});
      }
      compiled_[r].Alternatives.push_back(std::move(alternative));
    }
  }
}

TLL1Parser::TItem TLL1Parser::CompileReference(const std::string& reference) {
  std::optional<std::size_t> index = rules_.IndexOf(reference);
  // A reference to an undefined rule looks for a placeholder rule already appended after the real
  // ones, so all references to one name share it.
  for (std::size_t m = rules_.Count(); !index && m < compiled_.size(); ++m) {
    if (compiled_[m].Name == reference) index = m;
  }
  if (!index) {
    TRule missing;
    missing.Name = reference;
    missing.Missing = true;
    // Never passed over, so that reaching it reports it.
    missing.Start.First.set();
    missing.Start.Nullable = true;
    index = compiled_.size();
    compiled_.push_back(std::move(missing));
  }
  return {TItem::Kind::Nonterminal, 0, static_cast<std::uint32_t>(*index)};
}

TLL1Parser::TStart TLL1Parser::StartOf(const TItem& item) const {
  switch (item.Type) {
    case TItem::Kind::Literal: {
      TStart start;
      for (int c = 0; c < 256; ++c) {
        // The literal is lowercase, so both cases of a letter start it: 'a' gives 'a' and 'A'.
        if (AsciiLower(static_cast<char>(c)) == item.Literal) start.First.set(static_cast<std::size_t>(c));
      }
      return start;
    }
    case TItem::Kind::Terminal:
      // A terminal needs at least one character, so it is never nullable.
      return {terminals_[item.Index].Chars, false};
    case TItem::Kind::Nonterminal:
      return compiled_[item.Index].Start;
  }
  return {};
}

// The characters each rule and alternative may begin with, grown until nothing changes.
void TLL1Parser::ComputeStarts() {
  // The start sets grow until a full pass changes nothing, which handles rules that reference each
  // other.
  for (bool changed = true; changed;) {
    changed = false;
    for (TRule& rule : compiled_) {
      if (rule.Missing) continue;
      for (TAlternative& alternative : rule.Alternatives) {
        TStart start;
        start.Nullable = true;
        for (const TItem& item : alternative.Items) {
          const TStart item_start = StartOf(item);
          start.First |= item_start.First;
          // Items after the first one that must consume input cannot add start characters.
          if (!item_start.Nullable) {
            start.Nullable = false;
            break;
          }
        }
        alternative.Start = start;
        const TStart before = rule.Start;
        rule.Start.First |= start.First;
        rule.Start.Nullable = rule.Start.Nullable || start.Nullable;
        if (rule.Start.First != before.First || rule.Start.Nullable != before.Nullable) changed = true;
      }
    }
  }
}

void TLL1Parser::ComputeTraces() {
  // A rule leaves a trace when it has a role, is missing, or directly or indirectly uses a rule
  // that does; this grows to a fixed point.
  for (TRule& rule : compiled_) rule.LeavesTrace = rule.Role != 0 || rule.Missing;
  for (bool changed = true; changed;) {
    changed = false;
    for (TRule& rule : compiled_) {
      if (rule.LeavesTrace) continue;
      for (const TAlternative& alternative : rule.Alternatives) {
        for (const TItem& item : alternative.Items) {
          if (item.Type == TItem::Kind::Nonterminal && compiled_[item.Index].LeavesTrace) rule.LeavesTrace = true;
        }
      }
      changed = changed || rule.LeavesTrace;
    }
  }
}

// `pos` is 1-based and is updated only when the parse succeeds.
bool TLL1Parser::Parse(std::string_view text, std::string_view start, int& pos) {
  if (!Prepared) Prepare();
  const auto index = rules_.IndexOf(start);
  if (!index) throw EGrammarError("Unknown nonterminal: " + rtl::LowerCase(start));
  Text = text;
  State->Pos = pos;
  depth_ = 0;
  // Remembered results are keyed by position in this text, so they are dropped for each parse.
  memo_.clear();
  BeforeParse();
  bool result = false;
  try {
    result = ParseNonterminal(compiled_[*index]);
  } catch (const DepthExceeded&) {
    result = false;
  }
  AfterParse(result);
  if (result) pos = State->Pos;
  return result;
}

int TLL1Parser::NextChar() const {
  const auto at = static_cast<std::size_t>(State->Pos - 1);
  return at < Text.size() ? static_cast<unsigned char>(Text[at]) : -1;
}

bool TLL1Parser::ParseNonterminal(const TRule& rule) {
  if (rule.Missing) throw EGrammarError("Unknown nonterminal: " + rule.Name);
  const int next = NextChar();
  // A rule is not entered when the next character cannot start it.
  if (!rule.Start.AllowsAt(next)) return false;
  const auto index = static_cast<std::uint64_t>(&rule - compiled_.data());
  // The rule index goes in the high 32 bits and the position in the low ones, for example rule 3
  // at position 10 gives 3<<32|10.
  const std::uint64_t key = index << 32 | static_cast<std::uint32_t>(State->Pos);
  // A rule that captures nothing may have its end position replayed; otherwise success is replayed
  // only if the subclass allows it, so that its captures are redone.
  const bool may_remember = !rule.LeavesTrace || MayRememberSuccess(rule);
  if (const auto known = memo_.find(key); known != memo_.end()) {
    // A remembered failure is always reused.
    if (known->second < 0) return false;
    if (may_remember) {
      State->Pos = known->second;
      return true;
    }
  }
  // kMaxDepth bounds the recursion.
  if (depth_ >= kMaxDepth) throw DepthExceeded{};
  ++depth_;
  // The guard restores the depth on every exit, exceptions included.
  struct DepthGuard {
    int& depth;
    ~DepthGuard() { --depth; }
  } guard{depth_};
  // Only the alternatives that may begin here are tried. The state is saved when a
  // second one may follow, and restored before it; after the last failure the caller
  // restores its own snapshot, or the whole parse fails.
  const std::vector<TAlternative>& alternatives = rule.Alternatives;
  auto candidate_from = [&](std::size_t i) {
    while (i < alternatives.size() && !alternatives[i].Start.AllowsAt(next)) ++i;
    return i;
  };
  TParseState* snapshot = nullptr;
  for (std::size_t i = candidate_from(0); i < alternatives.size();) {
    const std::size_t following = candidate_from(i + 1);
    // A snapshot is taken only when a later candidate exists. For example, with A, B and C where
    // only A and C may start here, the state is saved before A and restored before C.
    if (following < alternatives.size() && !snapshot) snapshot = &SaveState();
    if (MatchAlternative(alternatives[i])) {
      if (may_remember) memo_[key] = State->Pos;
      return true;
    }
    if (following < alternatives.size()) State->Assign(*snapshot);
    i = following;
  }
  // Failures are remembered even for rules whose successes are not.
  memo_[key] = -1;
  return false;
}

// The snapshot slot of the current depth, holding the state as it is now.
TParseState& TLL1Parser::SaveState() {
  // Each depth has its own slot, so nested rules do not overwrite the snapshot of an enclosing
  // rule.
  const auto slot = static_cast<std::size_t>(depth_);
  if (snapshots_.size() <= slot) snapshots_.resize(slot + 1);
  // The slot object is reused through Assign and is cloned only the first time.
  if (snapshots_[slot]) {
    snapshots_[slot]->Assign(*State);
  } else {
    snapshots_[slot] = State->Clone();
  }
  return *snapshots_[slot];
}

bool TLL1Parser::MatchAlternative(const TAlternative& alternative) {
  for (const TItem& item : alternative.Items) {
    switch (item.Type) {
      case TItem::Kind::Literal: {
        const auto at = static_cast<std::size_t>(State->Pos - 1);
        // Text is folded before the comparison, so literals match without regard to case.
        if (at >= Text.size() || AsciiLower(Text[at]) != item.Literal) return false;
        ++State->Pos;
        break;
      }
      case TItem::Kind::Terminal:
        if (!ParseTerminal(terminals_[item.Index])) return false;
        break;
      case TItem::Kind::Nonterminal:
        if (!ParseNonterminal(compiled_[item.Index])) return false;
        break;
    }
  }
  return true;
}

bool TLL1Parser::ParseTerminal(const TTerminal& terminal) {
  auto in_set = [&](std::size_t at) {
    return at < Text.size() && terminal.Chars.test(static_cast<unsigned char>(Text[at]));
  };
  std::size_t at = static_cast<std::size_t>(State->Pos - 1);
  const std::size_t start = at;
  // A single class takes one character; the others take the longest run. "<*digits>" at 1 in
  // "123a" moves to 4.
  if (terminal.Single) {
    if (in_set(at)) ++at;
  } else {
    while (in_set(at)) ++at;
  }
  State->Pos += static_cast<int>(at - start);
  // Fails when no character was taken.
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
    // Symbols are every byte except 0 and the single quote.
    for (int c = 1; c < 256; ++c) set.set(static_cast<std::size_t>(c));
    set.reset('\'');
  };
  // Names are compared in lowercase because AddRule lowercases rule texts.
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
    // A grammar naming any other terminal class fails here while it is compiled.
    throw rtl::EAssertionFailed("Unknown terminal class: " + name);
  }
}

}  // namespace shiftwell
