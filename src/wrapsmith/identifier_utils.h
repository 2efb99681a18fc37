#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "wrapsmith/used_names.h"

namespace rtl {
class Prompter;
}

namespace wrapsmith {

// How generated identifiers are cased.
enum CaseMode : std::uint8_t { kCaseUnchanged = 0, kCaseCapitalized = 1, kCaseLower = 2, kCaseUpper = 3 };

// Turns database names into legal Delphi identifiers and checks names that users type.
class TIdentifierUtils {
 public:
  struct CharClass {
    bool letter = false;
    bool digit = false;
    bool underscore = false;
  };

  // Only ASCII letters, digits and the underscore have a class.
  static CharClass ClassifyChar(char32_t c) {
    return {(c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'), c >= '0' && c <= '9', c == '_'};
  }

  // A legal identifier for `name` in `case_mode`, with `prefix` in front; reserved words
  // gain "_". With `used_names`, a name already taken (letter case ignored), or a class
  // the class registry knows when `check_class_registry` is set, gains the first free
  // number, and the result is recorded in `used_names`.
  static std::string MakeIdentifier(std::string_view name, std::uint8_t case_mode, bool check_class_registry,
                                    std::string_view prefix, TUsedNames* used_names, bool remove_underscores);

  static bool IsReservedWord(std::string_view text);

  // The message that makes `text` unusable as a unit name, or nullopt when it is usable.
  static std::optional<std::string> IdentifierProblem(std::string_view text);
  // True when `text` is usable as a unit name; otherwise shows the problem as an error.
  static bool CheckIdentifier(std::string_view text, rtl::Prompter& prompter);
};

}  // namespace wrapsmith
