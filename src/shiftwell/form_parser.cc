#include "shiftwell/form_parser.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/rtl/ascii.h"
#include "platform/rtl/assertion.h"
#include "platform/rtl/class_registry.h"
#include "platform/rtl/text_lines.h"

namespace shiftwell {
namespace {

// The items of a string list value "(...)" of form text, one per item: a string broken
// with "+" over several lines is one item.
std::vector<std::string> ListItems(std::string_view value) {
  std::vector<std::string> items;
  const std::string_view inner = value.size() >= 2 ? value.substr(1, value.size() - 2) : std::string_view();
  bool continued = false;
  for (const std::string_view line : rtl::SplitLines(inner)) {
    const std::string trimmed = rtl::Trim(line);
    if (trimmed.empty()) continue;
    if (continued) {
      items.back() += " " + trimmed;
    } else {
      items.push_back(trimmed);
    }
    continued = trimmed.back() == '+';
  }
  return items;
}

// The value of a "NAME=value" item as form text: the name and "=" taken out of the item's
// first quoted part, character codes and joined parts kept ('USER NAME=scot'#0 gives
// 'scot'#0). Nothing when the item names something else or its value is empty.
std::optional<std::string> ParamValue(std::string_view item, std::string_view param) {
  if (item.empty() || item.front() != '\'') return std::nullopt;
  for (std::size_t i = 1; i < item.size(); ++i) {
    if (item[i] == '\'') {
      if (i + 1 < item.size() && item[i + 1] == '\'') {
        ++i;  // a quote inside the string
        continue;
      }
      return std::nullopt;  // the first part ends without "="
    }
    if (item[i] != '=') continue;
    if (!rtl::SameText(item.substr(1, i - 1), param)) return std::nullopt;
    const std::string value = "'" + std::string(item.substr(i + 1));
    if (value == "''") return std::nullopt;
    return value;
  }
  return std::nullopt;
}

// The form text grammar. It also takes what Delphi and component libraries write beyond
// the classic notation: a value and an item of a string list may be a string continued
// with "+" on further lines ("<string2>", which no longer begins with blanks), as the
// form writer breaks every string longer than 64 characters; a number may carry the
// suffix of a single, currency or date value ("Value = 0d"); a header may end in the
// child position of an inherited form ("[1]"); a name may begin with a dot (".Owner").
const char* const kRules[] = {
    "<obj_header>-<keyword><*delim><obj_name><empty_delim>:<empty_delim><obj_type><child_pos>",
    "<obj_name>-<name>",
    "<obj_type>-<name>",
    "<object>-<obj_header><*delim><properties>end<empty_delim>|<obj_header><*delim>end<empty_delim>",
    "<keyword>-object|inherited|inline",
    "<name>-<*char><char_or_digit_l>",
    "<char_or_digit_l>-<*chars_or_digits>|",
    "<properties>-<prop>|<nested_obj>|<prop><properties>|<nested_obj><properties>",
    "<nested_obj>-<object>",
    "<prop>-<full_prop_name><empty_delim>=<empty_delim><prop_value><*delim>",
    "<full_prop_name>-<prop_name>",
    "<prop_value>-<value>",
    "<prop_name>-<name>|<name>.<prop_name>",
    "<empty_delim>-<*delim>|",
    "<value>-<number>|<const>|<string2>|<strings>|<numbers>|<set>|<collection>|<binary>|<name>.<name>|.<name>",
    "<sign>-+|-|",
    "<int>-<sign><*digits>",
    "<fixed_point>-<int>.<*digits>",
    "<float>-<fixed_point>e<int>|<int>e<int>",
    "<number>-<sign><*digits>.<*digits>e<int><num_suffix>|<sign><*digits>e<int><num_suffix>|"
    "<sign><*digits>.<*digits><num_suffix>|<sign><*digits><num_suffix>",
    "<symbols>-<*symbols>|",
    "<byte>-#<*digits>",
    "<bytes>-<byte>|<byte><bytes>",
    "<string>-'<symbols>'|<bytes>|<bytes><string>|'<symbols>'<string>",
    "<string2>-<string>|<string><empty_delim>+<empty_delim><string2>",
    "<const>-<name>",
    "<number_list>-<number>|<number><*delim><number_list>|",
    "<numbers>-(<empty_delim><number_list><empty_delim>)",
    "<string_list>-<string2>|<string2><*delim><string_list>|",
    "<strings>-(<empty_delim><string_list><empty_delim>)",
    "<set_items>-<name>|<name><empty_delim>,<empty_delim><set_items>",
    "<set>-[<empty_delim>]|[<empty_delim><set_items><empty_delim>]",
    "<item_prop>-<prop_name><empty_delim>=<empty_delim><value>",
    "<item_props>-<item_prop><*delim><item_props>|<item_prop><*delim>|<*delim>",
    "<col_item>-item<*delim><item_props>end",
    "<col_items>-<col_item><*delim><col_items>|<col_item>|",
    "<collection>-\\60<empty_delim><col_items><empty_delim>\\62",
    "<binary>-{<empty_delim><hex_list><empty_delim>}",
    "<hex_list>-<*hexs>|<*hexs><*delim><hex_list>|",
    "<num_suffix>-s|c|d|",
    "<child_pos>-<empty_delim>[<empty_delim><obj_pos><empty_delim>]|",
    "<obj_pos>-<*digits>",
};

bool IsDelim(char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; }

}  // namespace

std::unique_ptr<TParseState> TFormParseState::Clone() const {
  auto copy = std::make_unique<TFormParseState>(Parser);
  copy->TFormParseState::Assign(*this);
  return copy;
}

void TFormParseState::Assign(const TParseState& source) {
  TParseState::Assign(source);
  const auto& s = static_cast<const TFormParseState&>(source);
  CaptureStart = s.CaptureStart;
  ObjType = s.ObjType;
  PropName = s.PropName;
  Keyword = s.Keyword;
  ObjName = s.ObjName;
  ObjPos = s.ObjPos;
  PropCount = s.PropCount;
  NestLevel = s.NestLevel;
  NestCount = s.NestCount;
  NestStart = s.NestStart;
  if (auto* parser = static_cast<TFormParser*>(Parser)) {
    if (parser->Properties.size() > static_cast<std::size_t>(PropCount))
      parser->Properties.resize(static_cast<std::size_t>(PropCount));
    if (parser->NestedObjects.size() > static_cast<std::size_t>(NestCount))
      parser->NestedObjects.resize(static_cast<std::size_t>(NestCount));
  }
}

TFormParser::TFormParser() : TLL1Parser(std::make_unique<TFormParseState>(nullptr)) {
  for (const char* rule : kRules) AddRule(rule);
}

void TFormParser::GetTerminalSet(const std::string& name, CharSet& set, bool& single) {
  if (name != "<*delim>") return TLL1Parser::GetTerminalSet(name, set, single);
  set.reset();
  for (char c : {'\t', '\n', '\r', ' '}) set.set(static_cast<unsigned char>(c));
  single = false;
}

int TFormParser::RoleOf(std::string_view name) const {
  static constexpr std::pair<std::string_view, Role> kRoles[] = {
      {"<obj_name>", Role::ObjName},       {"<obj_type>", Role::ObjType}, {"<full_prop_name>", Role::PropName},
      {"<prop_value>", Role::PropValue},   {"<keyword>", Role::Keyword},  {"<obj_pos>", Role::ObjPos},
      {"<nested_obj>", Role::NestedObject}};
  for (const auto& [rule_name, role] : kRoles) {
    if (name == rule_name) return static_cast<int>(role);
  }
  return static_cast<int>(Role::None);
}

bool TFormParser::ParseNonterminal(const TRule& rule) {
  const auto role = static_cast<Role>(rule.Role);
  if (role == Role::None) return TLL1Parser::ParseNonterminal(rule);
  TFormParseState& state = FormState();
  const bool nested = role == Role::NestedObject;
  const bool capturing = !nested;
  if (capturing) {
    state.CaptureStart = state.Pos;
  } else if (nested) {
    if (++state.NestLevel == 1) {
      state.NestStart = state.Pos;
      while (state.NestStart > 1 && Text[static_cast<std::size_t>(state.NestStart - 2)] == ' ') --state.NestStart;
    }
  }
  const bool result = TLL1Parser::ParseNonterminal(rule);
  TFormParseState& after = FormState();
  if (result && capturing) {
    rtl::Assert(after.CaptureStart != 0, "a capture is open");
    const std::string captured(Text.substr(static_cast<std::size_t>(after.CaptureStart - 1),
                                           static_cast<std::size_t>(after.Pos - after.CaptureStart)));
    const bool own_level = after.NestLevel == 0;
    if (role == Role::ObjName && own_level) after.ObjName = captured;
    if (role == Role::ObjType && own_level) after.ObjType = captured;
    if (role == Role::PropName) after.PropName = captured;
    if (role == Role::Keyword && own_level) after.Keyword = captured;
    if (role == Role::ObjPos && own_level) after.ObjPos = captured;
    if (role == Role::PropValue && !after.PropName.empty()) {
      if (own_level) ConvertProperty(after.PropName, captured);
      FormState().PropName.clear();
    }
    FormState().CaptureStart = 0;
  }
  if (nested) {
    TFormParseState& s = FormState();
    const bool was_direct = s.NestLevel == 1;
    --s.NestLevel;
    if (result && was_direct) {
      int end = s.Pos;
      while (end > 1 && IsDelim(Text[static_cast<std::size_t>(end - 2)])) --end;
      const std::string text(
          Text.substr(static_cast<std::size_t>(s.NestStart - 1), static_cast<std::size_t>(end - s.NestStart)));
      if (std::find(NestedObjects.begin(), NestedObjects.end(), text) == NestedObjects.end())
        NestedObjects.push_back(text);
      s.NestStart = 0;
      ++s.NestCount;
    }
  }
  return result;
}

void TFormParser::AddProperty(const std::string& name, const std::string& value) {
  const std::vector<std::string_view> lines = rtl::SplitLines(value);
  Properties.push_back({name, {lines.begin(), lines.end()}});
  ++FormState().PropCount;
}

std::string TFormParser::DatabaseRef(const std::string& value) const {
  std::string ref;
  if (OnDatabaseRef && value.size() >= 2) OnDatabaseRef("DatabaseName", value.substr(1, value.size() - 2), ref);
  return ref;
}

void TFormParser::ConvertProperty(const std::string& name, const std::string& value) {
  const std::string& type = FormState().ObjType;
  if (name == "DatabaseName") {
    if (type == "TDatabase") return;
    const std::string ref = DatabaseRef(value);
    if (!ref.empty()) AddProperty("Connection", ref);
    return;
  }
  if (name == "Params.Strings" && type == "TDatabase") {
    const std::vector<std::string> items = ListItems(value);
    const std::pair<const char*, const char*> conversions[] = {
        {"USER NAME", "Username"}, {"PASSWORD", "Password"}, {"SERVER NAME", "Server"}};
    for (const auto& [param, property] : conversions) {
      for (const std::string& item : items) {
        if (const auto param_value = ParamValue(item, param)) {
          AddProperty(property, *param_value);
          break;
        }
      }
    }
    return;
  }
  const rtl::TClassInfo* target = rtl::GetClass(NewClassName);
  const std::string head = name.substr(0, name.find('.'));
  if (target && !target->HasPublishedProperty(head) && name != "Left" && name != "Top") return;
  AddProperty(name, value);
}

void TTarnFormParser::ConvertProperty(const std::string& name, const std::string& value) {
  if (name != "DatabaseName") return TFormParser::ConvertProperty(name, value);
  if (FormState().ObjType == "TDatabase") return;
  const std::string ref = DatabaseRef(value);
  if (!ref.empty()) AddProperty("Session", ref);
}

void TFormParser::ResetObject() {
  TFormParseState& s = FormState();
  s.Keyword.clear();
  s.ObjName.clear();
  s.ObjPos.clear();
  s.ObjType.clear();
  s.PropName.clear();
  s.CaptureStart = s.PropCount = s.NestCount = 0;
  Properties.clear();
  NestedObjects.clear();
}

std::string TFormParser::GetObjectText(int level) const {
  const TFormParseState& s = FormState();
  if (s.Keyword.empty() || s.ObjName.empty()) return "";
  const std::string ind(2 * static_cast<std::size_t>(std::max(level, 0)), ' ');
  std::string text = ind + s.Keyword + " " + s.ObjName + ": " + (NewClassName.empty() ? s.ObjType : NewClassName) +
                     (s.ObjPos.empty() ? "" : " [" + s.ObjPos + "]") + "\r\n";
  for (const Property& p : Properties) {
    text += ind + "  " + p.name + " = ";
    for (std::size_t i = 0; i < p.lines.size(); ++i) text += (i == 0 ? "" : "\r\n" + ind + "    ") + p.lines[i];
    text += "\r\n";
  }
  for (const std::string& nested : NestedObjects) text += nested + "\r\n";
  return text + ind + "end\r\n";
}

}  // namespace shiftwell
