/*
 * Turns dictionary names into Delphi identifiers and checks names that users type. MakeIdentifier
 * runs the name through ConvertCharacters, which keeps ASCII letters and digits, applies the case
 * mode and turns every other character into an underscore or drops it. It then puts the prefix in
 * front, appends an underscore to a reserved word and, given a TUsedNames, numbers the name until
 * IsTaken finds it free, then records it. IdentifierProblem works on user text the other way
 * round: it rejects a bad name instead of repairing it, and CheckIdentifier shows that rejection
 * through the prompter.
 */
#include "wrapsmith/identifier_utils.h"

#include <array>
#include <unordered_set>

#include "platform/rtl/ascii.h"
#include "platform/rtl/class_registry.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/prompter.h"
#include "wrapsmith/generated_names.h"
#include "wrapsmith/messages.h"

namespace wrapsmith {
namespace {

// IsReservedWord compares against these in lower case; besides the language's words the list holds
// result, create, destroy and free, so generated names equal to them in any letter case also gain
// an underscore.
constexpr std::array<std::string_view, 76> kReservedWords = {"and",
                                                             "array",
                                                             "as",
                                                             "asm",
                                                             "at",
                                                             "automated",
                                                             "begin",
                                                             "case",
                                                             "class",
                                                             "const",
                                                             "constructor",
                                                             "destructor",
                                                             "dispinterface",
                                                             "div",
                                                             "do",
                                                             "downto",
                                                             "else",
                                                             "end",
                                                             "except",
                                                             "exports",
                                                             "file",
                                                             "finalization",
                                                             "finally",
                                                             "for",
                                                             "function",
                                                             "goto",
                                                             "if",
                                                             "implementation",
                                                             "in",
                                                             "inherited",
                                                             "initialization",
                                                             "inline",
                                                             "interface",
                                                             "is",
                                                             "label",
                                                             "library",
                                                             "mod",
                                                             "nil",
                                                             "not",
                                                             "object",
                                                             "of",
                                                             "on",
                                                             "or",
                                                             "out",
                                                             "packed",
                                                             "private",
                                                             "procedure",
                                                             "program",
                                                             "property",
                                                             "protected",
                                                             "public",
                                                             "published",
                                                             "raise",
                                                             "record",
                                                             "repeat",
                                                             "resourcestring",
                                                             "set",
                                                             "shl",
                                                             "shr",
                                                             "string",
                                                             "then",
                                                             "threadvar",
                                                             "to",
                                                             "try",
                                                             "type",
                                                             "unit",
                                                             "until",
                                                             "uses",
                                                             "var",
                                                             "while",
                                                             "with",
                                                             "xor",
                                                             "result",
                                                             "create",
                                                             "destroy",
                                                             "free"};

// kCaseUnchanged and kCaseCapitalized leave c as it is; in capitalized mode ConvertCharacters has
// already turned a letter's mode into upper or lower.
char ApplyCase(char c, std::uint8_t mode) {
  if (mode == kCaseLower) return rtl::AsciiLower(c);
  if (mode == kCaseUpper) return rtl::AsciiUpper(c);
  return c;
}

// The identifier text of `name` before prefix, reserved-word and collision handling.
std::string ConvertCharacters(std::string_view name, std::uint8_t case_mode, bool remove_underscores) {
  std::string text;
  // word_start is set at the start and after every non-letter, digits included, so in capitalized
  // mode "ORDER_ID2X" becomes "Order_Id2X".
  bool word_start = true;
  text.reserve(name.size() + 1);
  for (std::size_t pos = 0; pos < name.size();) {
    const auto byte = static_cast<unsigned char>(name[pos]);
    // An ASCII byte is taken as it stands; a byte of 0x80 or more starts a sequence that
    // NextCodePoint decodes and moves pos past, so one non-ASCII character gives one underscore or
    // nothing, as ClassifyChar gives it no class.
    const char32_t c = byte < 0x80 ? name[pos++] : rtl::NextCodePoint(name, pos);
    const auto cls = TIdentifierUtils::ClassifyChar(c);
    if (!cls.letter) word_start = true;
    if (cls.letter || cls.digit) {
      std::uint8_t mode = case_mode;
      if (case_mode == kCaseCapitalized && cls.letter) mode = word_start ? kCaseUpper : kCaseLower;
      if (cls.letter) word_start = false;
      // An identifier may not start with a digit, so a digit arriving while text is empty gets an
      // underscore first: "1st" gives "_1st" when the case is unchanged.
      if (cls.digit && text.empty()) text = "_";
      // The cast keeps only the low byte, which is the character itself, since only ASCII letters
      // and digits reach this line.
      text += ApplyCase(static_cast<char>(c), mode);
    } else if (!remove_underscores) {
      // Every other character, an underscore included, gives one underscore, so "A  B" becomes
      // "A__B"; with remove_underscores they are dropped.
      text += '_';
    }
  }
  return text;
}

// A class name is also taken when a class is registered under it, or when the unit
// refers to a type of that name.
bool IsTaken(const std::string& candidate, const TUsedNames& used_names, bool check_class_registry) {
  // Only with check_class_registry, set for class names, do the class registry and the unit's type
  // names count; otherwise used_names alone decides.
  return used_names.Contains(candidate) ||
         (check_class_registry && (rtl::GetClass(candidate) != nullptr || IsTypeNameOfUnit(candidate)));
}

}  // namespace

std::string TIdentifierUtils::MakeIdentifier(std::string_view name, std::uint8_t case_mode, bool check_class_registry,
                                             std::string_view prefix, TUsedNames* used_names, bool remove_underscores) {
  // The prefix is joined after conversion, so it is neither cased nor stripped.
  std::string text = std::string(prefix) + ConvertCharacters(name, case_mode, remove_underscores);
  if (text.empty()) text = "_";  // a name without letters or digits still needs an identifier
  // The check covers the whole text, prefix included, and ignores case: "end" and "End" both gain
  // an underscore.
  std::string result = IsReservedWord(text) ? text + "_" : text;
  if (!used_names) return result;
  // Numbers go onto text, not result, so a taken reserved word becomes "end1" rather than "end_1";
  // counting starts at 1, so with "Name" and "Name1" taken the result is "Name2".
  for (int n = 1; IsTaken(result, *used_names, check_class_registry); ++n) result = text + std::to_string(n);
  // Recording the result makes a later call for the same name get the next number.
  used_names->Add(result);
  return result;
}

bool TIdentifierUtils::IsReservedWord(std::string_view text) {
  static const std::unordered_set<std::string_view> words(kReservedWords.begin(), kReservedWords.end());
  // Text longer than 14 characters skips the lookup; the lookup lowers the text, so any letter
  // case matches.
  return text.size() <= 14 && words.count(rtl::LowerCase(text)) > 0;  // "resourcestring" is the longest
}

std::optional<std::string> TIdentifierUtils::IdentifierProblem(std::string_view text) {
  // Empty text is invalid before any character is looked at.
  bool valid = !text.empty();
  for (std::size_t pos = 0; valid && pos < text.size();) {
    const bool first = pos == 0;
    // NextCodePoint moves pos past the whole sequence; a non-ASCII character has no class and so
    // makes the text invalid.
    const auto cls = ClassifyChar(rtl::NextCodePoint(text, pos));
    // Letters and underscores may stand anywhere, digits only after the first character: "_2a"
    // passes, "2a" fails.
    valid = cls.letter || cls.underscore || (!first && cls.digit);
  }
  if (!valid) return FormatMessage(kMsgNotValidIdentifier, text);
  // A text whose characters are valid, such as "Begin", can still fail here with its own message.
  if (IsReservedWord(text)) return FormatMessage(kMsgReservedWord, text);
  return std::nullopt;
}

bool TIdentifierUtils::CheckIdentifier(std::string_view text, rtl::Prompter& prompter) {
  const auto problem = IdentifierProblem(text);
  if (problem) prompter.ShowError(LoadMessage(kMsgWrapsmith), *problem);
  return !problem;
}

}  // namespace wrapsmith
