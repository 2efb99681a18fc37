/*
 * Tests the identifier helpers. MakeIdentifier turns a name into an identifier, with a prefix,
 * optional underscore removal, handling of reserved words and leading digits, and, when given a
 * TUsedNames, a number that avoids earlier results. IsReservedWord and CheckIdentifier judge a
 * name, and CheckIdentifier reports its verdict through a prompter.
 */
#include <gtest/gtest.h>

#include "platform/rtl/class_registry.h"
#include "wrapsmith/identifier_utils.h"
#include "wrapsmith_fixture.h"

using wrapsmith::TIdentifierUtils;

struct IdentifierCase {
  const char* name;
  std::uint8_t mode;
  const char* prefix;
  bool remove_underscores;
  const char* expected;
};

TEST(MakeIdentifier, ConvertsNames) {
  // Traced examples: SCOTT.EMP_PKG drops the dot and joins both words after T; 1ST gains a leading
  // underscore because it starts with a digit; a reserved word gains a trailing underscore; #$%
  // with no character kept falls back to the prefix, or to _ when there is none.
  const IdentifierCase cases[] = {
      {"EMP_PKG", 1, "T", true, "TEmpPkg"},
      {"SCOTT.EMP_PKG", 1, "T", true, "TScottEmpPkg"},
      {"EMP_PKG", 1, "T", false, "TEmp_Pkg"},
      {"GET2ND", 1, "", true, "Get2Nd"},
      {"1ST", 1, "", true, "_1St"},
      {"BEGIN", 0, "", true, "BEGIN_"},
      {"RESULT", 0, "", true, "RESULT_"},
      {"RESULT", 1, "", true, "Result_"},
      {"Free", 2, "", true, "free_"},
      {"get_emp", 3, "", true, "GETEMP"},
      {"Get_Emp", 2, "", false, "get_emp"},
      {"Get_Emp", 0, "A", true, "AGetEmp"},
      {"#$%", 1, "T", true, "T"},
      {"#$%", 1, "", true, "_"},  // never an empty identifier
      {"#$%", 1, "", false, "___"},
      {"CAF\u00C9_NAME", 1, "", false, "Caf__Name"},  // a non-ASCII letter is one other character
      {"CAF\u00C9_NAME", 1, "", true, "CafName"},
      {"P_ID", 1, "A", true, "APId"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TIdentifierUtils::MakeIdentifier(c.name, c.mode, false, c.prefix, nullptr, c.remove_underscores),
              c.expected)
        << c.name << " mode " << int(c.mode);
  }
}

TEST(MakeIdentifier, CollisionsGainTheFirstFreeNumber) {
  wrapsmith::TUsedNames used;
  auto make = [&](const char* name, std::uint8_t mode, const char* prefix) {
    return TIdentifierUtils::MakeIdentifier(name, mode, false, prefix, &used, true);
  };
  // Names collide regardless of case, so PKG, Pkg and pkg become TPkg, TPkg1 and TPkg2, each
  // taking the first free number.
  EXPECT_EQ(make("PKG", 1, "T"), "TPkg");
  EXPECT_EQ(make("Pkg", 1, "T"), "TPkg1");
  EXPECT_EQ(make("pkg", 1, "T"), "TPkg2");
  EXPECT_EQ(make("begin", 0, ""), "begin_");
  EXPECT_EQ(make("BEGIN", 0, ""), "BEGIN1");  // the number follows the text, not the "_"
  EXPECT_EQ(used.Added().size(), 5u);
  // Without a TUsedNames, nothing is recorded or avoided, so the same name gives TPkg again.
  EXPECT_EQ(TIdentifierUtils::MakeIdentifier("PKG", 1, false, "T", nullptr, true), "TPkg");  // nothing recorded
  EXPECT_EQ(used.Added().size(), 5u);
}

TEST(MakeIdentifier, ClassRegistryCheckAvoidsRegisteredClasses) {
  rtl::ClearClassRegistry();
  rtl::RegisterClass("TEmpPkg", {});
  wrapsmith::TUsedNames used;
  // The registry check sees TEmpPkg as taken and adds 1; without the check, the same TUsedNames
  // holds only TEmpPkg1, so TEmpPkg is free.
  EXPECT_EQ(TIdentifierUtils::MakeIdentifier("EMP_PKG", 1, true, "T", &used, true), "TEmpPkg1");
  EXPECT_EQ(TIdentifierUtils::MakeIdentifier("EMP_PKG", 1, false, "T", &used, true), "TEmpPkg");
  // The registry is global, so it is cleared again to keep the registered name out of other tests.
  rtl::ClearClassRegistry();
}

TEST(IsReservedWord, IgnoresCase) {
  for (const char* word : {"begin", "END", "Result", "FREE", "resourcestring", "xor"}) {
    EXPECT_TRUE(TIdentifierUtils::IsReservedWord(word)) << word;
  }
  // A word that merely starts with a reserved one is not reserved, and neither is the empty
  // string.
  for (const char* word : {"", "beginning", "Self", "Value", "delete"}) {
    EXPECT_FALSE(TIdentifierUtils::IsReservedWord(word)) << word;
  }
}

TEST(CheckIdentifier, AcceptsUnitNamesAndShowsWhyOthersFail) {
  const std::pair<const char*, const char*> cases[] = {
      {"EmpWrap", ""},
      {"_Private2", ""},
      {"", "error: '' is not a valid identifier."},
      {"1Unit", "error: '1Unit' is not a valid identifier."},
      {"my unit", "error: 'my unit' is not a valid identifier."},
      {"Caf\u00E9", "error: 'Caf\u00E9' is not a valid identifier."},
      {"Unit", "error: 'Unit' is a reserved word."},
      {"create", "error: 'create' is a reserved word."},
  };
  for (const auto& [name, message] : cases) {
    testing_support::RecordingPrompter prompter;
    const bool ok = TIdentifierUtils::CheckIdentifier(name, prompter);
    // An empty expected message marks a valid name, which must show nothing; each invalid name
    // shows exactly one error.
    EXPECT_EQ(ok, *message == '\0') << name;
    EXPECT_EQ(prompter.shown, ok ? std::vector<std::string>{} : std::vector<std::string>{message});
  }
}
