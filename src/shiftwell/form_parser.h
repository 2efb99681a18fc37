#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "shiftwell/ll1_parser.h"

namespace shiftwell {

class TFormParser;
class TPropertyRules;

// Where a rebuilt object stands in its form: the blanks in front of its header line and
// the form's own line break.
struct TObjectLayout {
  std::string indent;
  std::string line_break = "\r\n";
};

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

  // A property of the object being rebuilt, as it is carried over, or dropped.
  struct Property {
    std::string name;
    std::vector<std::string> lines;  // the value's lines
    std::string separator = " = ";   // between the name and the value, as the form wrote it
    int source_indent = -1;          // the blanks before the property in the form; -1 for a new property
    bool dropped = false;            // not carried over, and not on purpose: the run reports it
  };

  std::vector<std::string> NestedObjects;
  std::string NewClassName;
  // Finds the component that a dataset's database name refers to (Form1.Database1).
  std::function<void(const std::string& prop_name, const std::string& value, std::string& ref)> OnDatabaseRef;
  std::vector<Property> Properties;
  // The user's rules for properties of BDE classes (not owned; may be null).
  const TPropertyRules* Rules = nullptr;

  // The rebuilt text of the object recognised last, in the designer's layout: the header
  // (without `layout.indent`, which stands before it in the form), the properties one
  // level deeper with their continuation lines where they stood relative to them, the
  // nested objects as they stood, and `end` at the header's indentation, the lines
  // joined by the form's line break and no break after `end`. Empty when nothing was
  // recognised.
  virtual std::string GetObjectText(const TObjectLayout& layout) const;
  // The class the object was written with, once recognised.
  const std::string& ObjectType() const { return FormState().ObjType; }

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
  // Adds a property to the rebuilt object; a value carried over as it stands keeps its
  // layout.
  void AddProperty(const std::string& name, const std::string& value);
  // Records a property that is not carried over, for the report of the run.
  void DropProperty(const std::string& name, const std::string& value);
  std::string DatabaseRef(const std::string& value) const;
  void ResetObject();

 private:
  // The property being converted, as the form wrote it.
  struct SourceProperty {
    std::string value;
    std::string separator;
    int indent = -1;
  };
  void ConvertWithRules(const std::string& name, const std::string& value);
  SourceProperty ReadSource(int name_start, int name_length, int value_start, const std::string& value) const;
  void AppendProperty(Property property);

  SourceProperty source_;
  int prop_name_start_ = 0;  // where the name of the property being recognised begins
};

// The variant for Tarnkit: a dataset's database name becomes its Session.
class TTarnFormParser final : public TFormParser {
 protected:
  void ConvertProperty(const std::string& name, const std::string& value) override;
};

}  // namespace shiftwell
