#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/rtl/string_list.h"

namespace shiftwell {

// A malformed rule, or a reference to a rule that does not exist.
class EGrammarError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TLL1Parser;

// What a parse has done so far; snapshots of it undo a failed alternative. Descendants
// add fields and extend Clone and Assign so that a snapshot captures them all.
class TParseState {
 public:
  explicit TParseState(TLL1Parser* parser) : Parser(parser) {}
  virtual ~TParseState() = default;

  // A new state of the same class holding a copy of this one.
  virtual std::unique_ptr<TParseState> Clone() const;
  virtual void Assign(const TParseState& source) { Pos = source.Pos; }

  int Pos = 1;         // the next character to match, counted from 1
  TLL1Parser* Parser;  // not owned
};

using CharSet = std::bitset<256>;

// A recursive-descent recogniser with ordered choice over rules in a compact notation:
// "<name>-alternative|alternative|...", with "<name>" nonterminals, "<*class>" terminal
// classes, literal characters matched without regard to case, and "\n" escapes.
class TLL1Parser {
 public:
  // What a match can begin with: the characters a non-empty match begins with, and
  // whether it may match the empty text. What cannot begin at the next character fails
  // there, so the parse passes it over without trying it.
  struct TStart {
    CharSet First;
    bool Nullable = false;
    bool AllowsAt(int c) const { return Nullable || (c >= 0 && First[static_cast<std::size_t>(c)]); }
  };
  // One item of a prepared alternative: a literal (held in lower case), or the index of
  // a terminal class or of a rule.
  struct TItem {
    enum class Kind : std::uint8_t { Literal, Terminal, Nonterminal };
    Kind Type = Kind::Literal;
    char Literal = 0;
    std::uint32_t Index = 0;
  };
  struct TAlternative {
    std::vector<TItem> Items;
    TStart Start;
  };
  // A rule as the parse uses it. Role is what a descendant made of the rule's name
  // (RoleOf), so that its hooks need not compare names while parsing.
  struct TRule {
    std::string Name;
    int Role = 0;
    bool Missing = false;  // referred to, never defined
    // Whether recognising it may run a descendant's hooks (it or a rule it uses has a
    // role); a rule without them changes nothing but the position.
    bool LeavesTrace = false;
    std::vector<TAlternative> Alternatives;
    TStart Start;
  };

  explicit TLL1Parser(std::unique_ptr<TParseState> state = nullptr);
  virtual ~TLL1Parser();
  TLL1Parser(const TLL1Parser&) = delete;
  TLL1Parser& operator=(const TLL1Parser&) = delete;

  // Adds one rule; only before the first Parse. Raises EGrammarError for a malformed rule.
  void AddRule(std::string_view rule);
  // Recognises a prefix of `text` from `pos` (counted from 1) as `start`; on success sets
  // `pos` past it. Raises EGrammarError for a reference to a missing rule.
  bool Parse(std::string_view text, std::string_view start, int& pos);

  // The alternatives of a rule as they stand (after the first Parse: prepared), or nullptr.
  const std::vector<std::string>* Alternatives(std::string_view name) const;

  // A parse that nests deeper than this does not match, rather than exhaust the stack.
  static constexpr int kMaxDepth = 4000;

  std::unique_ptr<TParseState> State;
  bool Prepared = false;
  // The text of the running Parse, not owned: the caller keeps it while Parse runs, and
  // nothing copies it, so that one form can be parsed object by object in linear time.
  std::string_view Text;

 protected:
  // Recognises the rule at the state's position. Descendants hook in here to capture
  // what a rule recognised; they call this to parse.
  virtual bool ParseNonterminal(const TRule& rule);
  virtual void GetTerminalSet(const std::string& name, CharSet& set, bool& single);
  // What a descendant's hooks make of a rule: 0 for nothing.
  virtual int RoleOf(std::string_view /*rule_name*/) const { return 0; }
  virtual void BeforeParse() {}
  virtual void AfterParse(bool& /*result*/) {}
  // Whether `rule`, whose recognition runs hooks, leaves no trace now but the position,
  // so that a second attempt at the same place may take the remembered result.
  virtual bool MayRememberSuccess(const TRule& /*rule*/) const { return true; }

 private:
  struct TTerminal {
    CharSet Chars;
    bool Single = false;  // one character, or as many as follow
  };

  void Prepare();
  void RemoveEmptyAlternatives();
  void SortAlternatives();
  void Compile();
  void ComputeStarts();
  void ComputeTraces();
  TItem CompileReference(const std::string& reference);
  TStart StartOf(const TItem& item) const;
  bool MatchAlternative(const TAlternative& alternative);
  bool ParseTerminal(const TTerminal& terminal);
  int NextChar() const;
  TParseState& SaveState();

  using TextAlternatives = std::vector<std::string>;
  rtl::BasicStringList<std::unique_ptr<TextAlternatives>> rules_{true};
  // The prepared rules, in the order of rules_, then one entry per missing rule that an
  // alternative refers to (parsing it raises EGrammarError, as it is reached).
  std::vector<TRule> compiled_;
  std::vector<TTerminal> terminals_;
  // A snapshot of the state for each nesting depth, reused from parse to parse.
  std::vector<std::unique_ptr<TParseState>> snapshots_;
  int depth_ = 0;
  // Results of this parse by rule and position: -1 for no match, else the end position.
  // Ordered choice gives a rule one result at one position, so remembering it changes
  // nothing that is recognised, and keeps nested backtracking from growing exponentially.
  std::unordered_map<std::uint64_t, int> memo_;
};

// Where the reference that begins at `at` in an alternative ends (past its ">"), or 0
// when the character at `at` is a literal.
std::size_t ReferenceEnd(std::string_view alternative, std::size_t at);

}  // namespace shiftwell
