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
  virtual bool ParseNonterminal(const std::string& name);
  virtual bool ParseTerminal(const std::string& name);
  virtual void GetTerminalSet(const std::string& name, CharSet& set, bool& single);
  virtual void BeforeParse() {}
  virtual void AfterParse(bool& /*result*/) {}
  // Whether a nonterminal recognised now leaves no trace but the position, so that a
  // second attempt at the same place may take the remembered result.
  virtual bool MayRememberSuccess() const { return true; }

 private:
  using Alternatives_t = std::vector<std::string>;
  void Prepare();
  void RemoveEmptyAlternatives();
  void SortAlternatives();
  bool MatchAlternative(const std::string& alternative);

  rtl::BasicStringList<std::unique_ptr<Alternatives_t>> rules_{true};
  int depth_ = 0;
  // Results of this parse by rule and position: -1 for no match, else the end position.
  // Ordered choice gives a rule one result at one position, so remembering it changes
  // nothing that is recognised, and keeps nested backtracking from growing exponentially.
  std::unordered_map<std::uint64_t, int> memo_;
  // Lookups by the exact name a reference uses; rules and terminal classes are fixed once
  // the rules are prepared.
  std::unordered_map<std::string, std::size_t> rule_index_;
  std::unordered_map<std::string, std::pair<CharSet, bool>> terminal_sets_;
  std::size_t RuleIndex(const std::string& name);
};

// Where the reference that begins at `at` in an alternative ends (past its ">"), or 0
// when the character at `at` is a literal.
std::size_t ReferenceEnd(std::string_view alternative, std::size_t at);

}  // namespace shiftwell
