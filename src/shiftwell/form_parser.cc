#include "shiftwell/form_parser.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/rtl/ascii.h"
#include "platform/rtl/assertion.h"
#include "platform/rtl/class_registry.h"
#include "platform/rtl/text_lines.h"
#include "shiftwell/property_rules.h"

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

// Whether a "NAME=value" item of a string list value names `param`.
bool NamesParam(std::string_view item, std::string_view param) {
  return item.size() > param.size() + 1 && item.front() == '\'' && rtl::SameText(item.substr(1, param.size()), param) &&
         item[param.size() + 1] == '=';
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
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineBreak(char c) { return c == '\n' || c == '\r'; }

// The number of blanks before offset `pos` of `text` back to the start of its line; -1
// when something else stands before it on that line.
int IndentBefore(std::string_view text, std::size_t pos) {
  std::size_t start = pos;
  while (start > 0 && IsBlank(text[start - 1])) --start;
  if (start > 0 && !IsLineBreak(text[start - 1])) return -1;
  return static_cast<int>(pos - start);
}

// A continuation line moved by `shift` columns: blanks added, or taken away as far as the
// line has them.
std::string Shifted(std::string_view line, int shift) {
  if (shift >= 0) return std::string(static_cast<std::size_t>(shift), ' ') + std::string(line);
  std::size_t cut = 0;
  while (cut < line.size() && cut < static_cast<std::size_t>(-shift) && IsBlank(line[cut])) ++cut;
  return std::string(line.substr(cut));
}

// A property's lines at `indent`: its name, separator and value as the form wrote them,
// the continuation lines kept where they stood relative to the property; those of a new
// property one level deeper than it.
std::vector<std::string> PropertyLines(const TFormParser::Property& p, const std::string& indent) {
  std::string whole = p.name + p.separator;
  for (std::size_t i = 0; i < p.lines.size(); ++i) whole += (i == 0 ? "" : "\n") + p.lines[i];
  const std::vector<std::string_view> lines = rtl::SplitLines(whole);
  std::vector<std::string> result{indent + std::string(lines.front())};
  const int shift = static_cast<int>(indent.size()) - p.source_indent;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    result.push_back(p.source_indent >= 0 ? Shifted(lines[i], shift) : indent + "  " + rtl::Trim(lines[i]));
  }
  return result;
}

// Appends `lines` to `text`, each behind a line break.
void AppendLines(std::string& text, const std::vector<std::string>& lines, const std::string& line_break) {
  for (const std::string& line : lines) text += line_break + line;
}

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
      // The nested object's text includes the blanks that indent it on its own line.
      const int indent = IndentBefore(Text, static_cast<std::size_t>(state.Pos - 1));
      if (indent > 0) state.NestStart -= indent;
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
    if (role == Role::PropName) {
      after.PropName = captured;
      prop_name_start_ = after.CaptureStart;
    }
    if (role == Role::Keyword && own_level) after.Keyword = captured;
    if (role == Role::ObjPos && own_level) after.ObjPos = captured;
    if (role == Role::PropValue && !after.PropName.empty()) {
      if (own_level) {
        source_ = ReadSource(prop_name_start_, static_cast<int>(after.PropName.size()), after.CaptureStart, captured);
        ConvertWithRules(after.PropName, captured);
        source_ = {};
      }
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

TFormParser::SourceProperty TFormParser::ReadSource(int name_start, int name_length, int value_start,
                                                    const std::string& value) const {
  const auto name_end = static_cast<std::size_t>(name_start - 1 + name_length);
  SourceProperty source;
  source.value = value;
  if (name_start > 0 && value_start > name_start) {
    source.separator = Text.substr(name_end, static_cast<std::size_t>(value_start - 1) - name_end);
    source.indent = IndentBefore(Text, static_cast<std::size_t>(name_start - 1));
  }
  return source;
}

void TFormParser::AppendProperty(Property property) {
  Properties.push_back(std::move(property));
  ++FormState().PropCount;
}

void TFormParser::AddProperty(const std::string& name, const std::string& value) {
  const std::vector<std::string_view> lines = rtl::SplitLines(value);
  Property property{name, {lines.begin(), lines.end()}};
  if (value == source_.value && !source_.separator.empty()) {
    property.separator = source_.separator;
    property.source_indent = source_.indent;
  }
  AppendProperty(std::move(property));
}

void TFormParser::DropProperty(const std::string& name, const std::string& value) {
  const std::vector<std::string_view> lines = rtl::SplitLines(value);
  Property property{name, {lines.begin(), lines.end()}};
  property.dropped = true;
  AppendProperty(std::move(property));
}

// A rule of the user's decides first: a rename keeps the value as it stands, a drop on
// purpose leaves no trace.
void TFormParser::ConvertWithRules(const std::string& name, const std::string& value) {
  const TPropertyRule* rule = Rules ? Rules->Find(FormState().ObjType, name) : nullptr;
  if (!rule) return ConvertProperty(name, value);
  if (rule->new_name.empty()) return;
  AddProperty(rule->new_name + name.substr(std::min(name.find('.'), name.size())), value);  // the head renamed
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
    if (ref.empty()) return DropProperty(name, value);
    AddProperty("Connection", ref);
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
    std::string others;  // the parameters no property takes
    for (const std::string& item : items) {
      const bool converted = std::any_of(std::begin(conversions), std::end(conversions),
                                         [&](const auto& conversion) { return NamesParam(item, conversion.first); });
      if (!converted) others += (others.empty() ? "" : " ") + item;
    }
    if (!others.empty()) DropProperty(name, "(" + others + ")");
    return;
  }
  const rtl::TClassInfo* target = rtl::GetClass(NewClassName);
  const std::string head = name.substr(0, name.find('.'));
  if (target && !target->HasPublishedProperty(head) && name != "Left" && name != "Top") {
    return DropProperty(name, value);
  }
  AddProperty(name, value);
}

void TTarnFormParser::ConvertProperty(const std::string& name, const std::string& value) {
  if (name != "DatabaseName") return TFormParser::ConvertProperty(name, value);
  if (FormState().ObjType == "TDatabase") return;
  const std::string ref = DatabaseRef(value);
  if (ref.empty()) return DropProperty(name, value);
  AddProperty("Session", ref);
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

std::string TFormParser::GetObjectText(const TObjectLayout& layout) const {
  const TFormParseState& s = FormState();
  if (s.Keyword.empty() || s.ObjName.empty()) return "";
  const std::string& br = layout.line_break;
  const std::string inner = layout.indent + "  ";
  std::string text = s.Keyword + " " + s.ObjName + ": " + (NewClassName.empty() ? s.ObjType : NewClassName) +
                     (s.ObjPos.empty() ? "" : " [" + s.ObjPos + "]");
  for (const Property& p : Properties) {
    if (!p.dropped) AppendLines(text, PropertyLines(p, inner), br);
  }
  for (const std::string& nested : NestedObjects) {
    const bool own_line = !nested.empty() && IsBlank(nested.front());
    text += br + (own_line ? nested : inner + nested);
  }
  return text + br + layout.indent + "end";
}

}  // namespace shiftwell
