#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "shiftwell/ll1_parser.h"

namespace shiftwell {

class TFormParser;

// The parts of the object being rebuilt that a parse has captured so far.
class TFormParseState : public TParseState {
 public:
  using TParseState::TParseState;

  std::unique_ptr<TParseState> Clone() const override;
  // Copies the fields and cuts the parser's property and nested-object lists back to
  // this state's counts, undoing what a failed alternative recorded.
  void Assign(const TParseState& source) override;

  int PropCount = 0;
  int CaptureStart = 0;
  std::string ObjType;
  std::string PropName;
  std::string Keyword;
  std::string ObjName;
  std::string ObjPos;  // the child position of an inherited form's object, if written
  int NestLevel = 0;
  int NestCount = 0;
  int NestStart = 0;
};

// Recognises one object of a text form and rebuilds it for a new component class: the
// header gets the new class, properties are kept, converted or dropped, nested objects
// are carried over as they stand.
class TFormParser : public TLL1Parser {
 public:
  TFormParser();

  struct Property {
    std::string name;
    std::vector<std::string> lines;
  };

  std::vector<std::string> NestedObjects;
  std::string NewClassName;
  // Finds the component that a dataset's database name refers to (Form1.Database1).
  std::function<void(const std::string& prop_name, const std::string& value, std::string& ref)> OnDatabaseRef;
  std::vector<Property> Properties;

  // The rebuilt text of the object recognised last, indented for `level`; empty when
  // nothing was recognised.
  virtual std::string GetObjectText(int level) const;

  TFormParseState& FormState() const { return static_cast<TFormParseState&>(*State); }

 protected:
  // The rules whose text the parse captures.
  enum class Role { None, ObjName, ObjType, PropName, PropValue, Keyword, ObjPos, NestedObject };

  void GetTerminalSet(const std::string& name, CharSet& set, bool& single) override;
  bool ParseNonterminal(const TRule& rule) override;
  int RoleOf(std::string_view name) const override;
  void BeforeParse() override { ResetObject(); }
  void AfterParse(bool& result) override {
    if (!result) ResetObject();
  }
  // Inside a nested object nothing is captured, so results may be reused there; only
  // a direct nested object itself is recorded as it is recognised.
  bool MayRememberSuccess(const TRule& rule) const override {
    const int level = FormState().NestLevel;
    return level >= 2 || (level == 1 && static_cast<Role>(rule.Role) != Role::NestedObject);
  }
  // Carries a property of the object over, converted or dropped.
  virtual void ConvertProperty(const std::string& name, const std::string& value);
  void AddProperty(const std::string& name, const std::string& value);
  std::string DatabaseRef(const std::string& value) const;
  void ResetObject();
};

// The variant for Tarnkit: a dataset's database name becomes its Session.
class TTarnFormParser final : public TFormParser {
 protected:
  void ConvertProperty(const std::string& name, const std::string& value) override;
};

}  // namespace shiftwell
