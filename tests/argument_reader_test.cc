/*
 * Tests how subprogram arguments are read into parameters and shared PL/SQL type definitions
 * against sample dictionaries. Read builds a one-package model, rebuilds the type maps, empties
 * the run's type definitions, then calls ReadArguments on each procedure in turn, so the
 * definitions collect across the procedures of one call. Each parameter is compared as one line of
 * text: argument name, parameter type, field type, DelphiTypeName, generated identifier and size.
 * The fixture's options give names such as PId and TEmpPkgEmpRec, and single tests change options
 * or the dictionary before reading.
 */
#include "wrapsmith/argument_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "wrapsmith/package_catalog.h"
#include "wrapsmith/package_selection.h"
#include "wrapsmith_fixture.h"

using namespace wrapsmith;
using testing_support::PathText;

namespace {

class ArgumentReaderTest : public testing::Test {
 protected:
  // With underscores removed, case 1 and the object prefix "T", P_ID becomes PId and
  // EMP_PKG.EMP_REC becomes the class TEmpPkgEmpRec.
  void SetUp() override {
    options().RemoveUnderscores = true;
    options().IdentifierCase = 1;
    options().SetPrefixObjects(true);
  }
  TWrapperOptions& options() { return wrapper.Options(); }

  // Call it before Read, or before the session's Connect, so the dictionary and user apply to what
  // is read next.
  void Connect(const std::filesystem::path& dictionary, const std::string& user) {
    sample.session.Server = PathText(dictionary);
    sample.session.Username = user;
  }

  // Reads the subprograms ("PACKAGE", {"SUB", "SUB:2"}) in order and returns them.
  std::vector<TWrappedProcedure*> Read(const std::string& package, const std::vector<std::string>& subs) {
    // The type maps are rebuilt here so options a test sets beforehand take effect. TypeDefs is
    // emptied so each call counts only its own definitions; the owner loops call Read twice and
    // expect two each time.
    BuildModel(wrapper.Packages, {{package, subs}});
    wrapper.UpdateTypeMaps();
    wrapper.TypeDefs.clear();
    std::vector<TWrappedProcedure*> procs;
    // Procedures are read one after another, so a record type shared by two subprograms is defined
    // when it is first met and only pointed to afterwards.
    for (TWrappedProcedure& proc : wrapper.Packages[0].Procedures) {
      ReadArguments(wrapper, proc);
      procs.push_back(&proc);
    }
    return procs;
  }

  // Gives a line such as "P_ID ptInput ftFloat double PId size 0": the dictionary name first and
  // the generated identifier before the size.
  static std::string Describe(const TParameter& p) {
    return p.ArgumentName + " " + ParamTypeName(p.ParamType) + " " + FieldTypeName(p.FieldType) + " " +
           p.DelphiTypeName() + " " + p.Name + " size " + std::to_string(p.Size);
  }

  std::vector<std::string> Arguments(const TParameters& list) {
    std::vector<std::string> out;
    for (const TParameter& p : list) out.push_back(Describe(p));
    return out;
  }

  testing_support::SampleGenerator sample;
  TPackageWrapper& wrapper = sample.wrapper;
};

}  // namespace

// A function's return value comes first, as the output parameter RESULT with the identifier
// Result, ahead of its declared arguments.
TEST_F(ArgumentReaderTest, FunctionResultAndArgument) {
  const auto procs = Read("EMP_PKG", {"GET_NAME"});
  EXPECT_THAT(Arguments(procs[0]->Parameters), testing::ElementsAre("RESULT ptOutput ftString string Result size 0",
                                                                    "P_ID ptInput ftFloat double PId size 0"));
}

// A subprogram with no arguments yields an empty list, not a placeholder parameter.
TEST_F(ArgumentReaderTest, ProcedureWithoutArgumentsHasAnEmptyList) {
  EXPECT_EQ(Read("EMP_PKG", {"REFRESH"})[0]->Parameters.Count(), 0u);
}

// SWAP_EMPS passes EMP_REC twice and UPDATE_EMP once, yet one definition is made, and all three
// parameters point to that same object.
TEST_F(ArgumentReaderTest, RecordArgumentsShareOneTypeDefinition) {
  const auto procs = Read("EMP_PKG", {"SWAP_EMPS", "UPDATE_EMP"});
  ASSERT_EQ(wrapper.TypeDefs.size(), 1u);
  const TPlSqlTypeDef& def = *wrapper.TypeDefs[0];
  EXPECT_EQ(def.Name, "EMP_PKG.EMP_REC");
  EXPECT_EQ(def.ClassName, "TEmpPkgEmpRec");
  EXPECT_TRUE(def.NeedsSvcCtx);  // the CLOB member
  EXPECT_EQ(procs[0]->Parameters[0].TypeDef, &def);
  EXPECT_EQ(procs[0]->Parameters[1].TypeDef, &def);
  EXPECT_EQ(procs[1]->Parameters[0].TypeDef, &def);
  EXPECT_THAT(Arguments(def.Parameters), testing::ElementsAre("ID ptUnknown ftFloat double Id size 0",
                                                              "NAME ptUnknown ftString string Name size 30",
                                                              "HIRED ptUnknown ftDateTime TDateTime Hired size 0",
                                                              "DOC ptUnknown ftOraClob TTarnLob Doc size 0"));
  // The member ID keeps its precision of 6 even though it maps to ftFloat.
  EXPECT_EQ(def.Parameters[0].Precision, 6);
  EXPECT_EQ(procs[0]->Parameters[0].ParamType, pt::InputOutput);
}

// Records without a type name are numbered by a counter that keeps rising from one procedure to
// the next: LOAD_DEPT and MOVE_DEPT together give three records, so the counter ends at 3.
TEST_F(ArgumentReaderTest, AnonymousRecordsAreNumberedAcrossTheRun) {
  Read("DEPT_PKG", {"LOAD_DEPT", "MOVE_DEPT"});
  std::vector<std::string> names;
  for (const auto& def : wrapper.TypeDefs) names.push_back(def->Name + " " + def->ClassName);
  EXPECT_THAT(names, testing::ElementsAre("PL_SQL_RECORD_1 TPlSqlRecord1", "PL_SQL_RECORD_2 TPlSqlRecord2",
                                          "PL_SQL_RECORD_3 TPlSqlRecord3"));
  EXPECT_FALSE(wrapper.TypeDefs[0]->NeedsSvcCtx);
  EXPECT_EQ(wrapper.RecordTypeCounter, 3);
}

// Even with UseUnicode on, the element of the string table is read as ftString of size 100 with
// the identifier Param.
TEST_F(ArgumentReaderTest, TableElementIsAPlainStringEvenWithUnicode) {
  options().UseUnicode = true;
  const auto procs = Read("EMP_PKG", {"GET_NAMES"});
  const TParameter& table = procs[0]->Parameters[1];
  ASSERT_TRUE(table.IsTable());
  EXPECT_EQ(table.TypeDef->Name, "EMP_PKG.NAME_TAB");
  EXPECT_EQ(Describe(table.TableElementParam()), "Param ptUnknown ftString string Param size 100");
}

// With UseNumbers and UseIntegers both on, the expected list records how each member is mapped to
// ftNumber, ftInteger or ftFloat by its precision and scale.
TEST_F(ArgumentReaderTest, PrecisionRules) {
  options().UseNumbers = true;
  options().UseIntegers = true;
  Read("TYPES_PKG", {"GET_AMOUNTS"});
  std::vector<std::string> members;
  for (const TParameter& m : wrapper.TypeDefs[0]->Parameters)
    members.push_back(m.Name + " " + FieldTypeName(m.FieldType));
  EXPECT_THAT(members, testing::ElementsAre("Amount ftNumber", "Qty ftInteger", "Price ftInteger", "Big ftNumber",
                                            "Mid ftFloat", "Rate ftFloat", "Label_ ftString", "Code ftFixedChar",
                                            "Day ftDate", "Counter ftInteger"));
  EXPECT_EQ(wrapper.TypeDefs[0]->Parameters[6].Size, 20);  // char_length, not the byte length
}

// With no char_length column in the dictionary, the national string's size comes from its halved
// byte length, giving 20, and the parameter is still marked National.
TEST_F(ArgumentReaderTest, WithoutCharLengthNationalLengthsAreHalved) {
  Connect(testing_support::FixturePath("dictionary_old_server.sql"), "oldie");
  const auto procs = Read("CODES_PKG", {"SET_LABEL"});
  EXPECT_EQ(Describe(procs[0]->Parameters[0]), "P_LABEL ptInput ftString string PLabel size 20");
  EXPECT_TRUE(procs[0]->Parameters[0].National);
}

TEST_F(ArgumentReaderTest, WithoutTypeOwnerTypesAreNamedWithoutOwner) {
  Connect(testing_support::FixturePath("dictionary_no_type_owner.sql"), "oldie");
  // The package is read once unqualified and once owner-qualified under AllPackages. In both runs
  // the type names carry no owner, because the dictionary has no type owner.
  for (const auto& [all_packages, package] : {std::pair{false, "STOCK_PKG"}, std::pair{true, "OLDIE.STOCK_PKG"}}) {
    options().AllPackages = all_packages;
    const auto procs = Read(package, {"SAVE_ITEM", "SAVE_CODES"});
    ASSERT_EQ(wrapper.TypeDefs.size(), 2u) << package;
    EXPECT_EQ(procs[0]->Parameters[0].TypeDef->Name, "STOCK_PKG.ITEM_REC");
    EXPECT_EQ(procs[1]->Parameters[0].TypeDef->Name, "STOCK_PKG.CODE_TAB");
  }
}

// Connected as hr, SCOTT's record keeps its owner in the name, while HR's own record does not.
TEST_F(ArgumentReaderTest, TypesOfOtherSchemasCarryTheirOwner) {
  Connect(testing_support::SampleDictionary(), "hr");
  sample.session.Password = "hr";
  Read("HR_PKG", {"HIRE", "GET_JOB"});
  ASSERT_EQ(wrapper.TypeDefs.size(), 2u);
  EXPECT_EQ(wrapper.TypeDefs[0]->Name, "SCOTT.EMP_PKG.EMP_REC");
  EXPECT_EQ(wrapper.TypeDefs[1]->Name, "HR_PKG.JOB_REC");
}

// The dictionary's columns do not mark which rows belong to which overload, so each overload must
// be told apart by its own argument rows. FIND:1 and FIND:2 get their separate lists in both the
// plain and the qualified runs.
TEST_F(ArgumentReaderTest, OverloadsAreFoundWhereTheColumnsCarryNoType) {
  Connect(testing_support::FixturePath("dictionary_untyped_overloads.sql"), "tester");
  for (const auto& [all_packages, package] : {std::pair{false, "LOOKUP_PKG"}, std::pair{true, "TESTER.LOOKUP_PKG"}}) {
    SCOPED_TRACE(package);
    options().AllPackages = all_packages;
    const auto procs = Read(package, {"FIND:1", "FIND:2"});
    EXPECT_THAT(Arguments(procs[0]->Parameters), testing::ElementsAre("P_ID ptInput ftFloat double PId size 0"));
    EXPECT_THAT(Arguments(procs[1]->Parameters),
                testing::ElementsAre("P_NAME ptInput ftString string PName size 0",
                                     "P_EXACT ptInput ftBoolean boolean PExact size 0"));
  }
}

// The package tree judges each overload by its own argument rows there too.
TEST_F(ArgumentReaderTest, CatalogJudgesOverloadsWhereTheColumnsCarryNoType) {
  // TPackageCatalog queries a live session, so it is connected first, unlike the Read tests.
  Connect(testing_support::FixturePath("dictionary_untyped_overloads.sql"), "tester");
  sample.session.Connect();
  std::vector<std::string> nodes;
  for (const auto& sub : wrapsmith::TPackageCatalog(sample.session).Subprograms("LOOKUP_PKG", false)) {
    nodes.push_back(sub.NodeText() + (sub.supported ? "" : " (cannot be wrapped)"));
  }
  EXPECT_THAT(nodes, testing::ElementsAre("FIND:1", "FIND:2", "FIND:3 (cannot be wrapped)"));
}

// Under AllPackages even the user's own type is written with its owner, and the class name takes
// the owner as well: TScottEmpPkgEmpRec.
TEST_F(ArgumentReaderTest, AllPackagesQualifiesEveryTypeName) {
  options().AllPackages = true;
  Read("SCOTT.EMP_PKG", {"UPDATE_EMP"});
  EXPECT_EQ(wrapper.TypeDefs[0]->Name, "SCOTT.EMP_PKG.EMP_REC");
  EXPECT_EQ(wrapper.TypeDefs[0]->ClassName, "TScottEmpPkgEmpRec");
}

// The quoted user keeps its lower case and its space. Only the type whose owner matches it exactly
// loses the owner; the one owned by the upper-case O'BRIEN APP keeps it.
TEST_F(ArgumentReaderTest, QuotedUserNameIsComparedWithItsCase) {
  Connect(testing_support::FixturePath("dictionary_quoted_user.sql"), "\"o'brien app\"");
  Read("TOOLS_PKG", {"SAVE"});
  ASSERT_EQ(wrapper.TypeDefs.size(), 2u);
  EXPECT_EQ(wrapper.TypeDefs[0]->Name, "TOOLS_PKG.REC");
  EXPECT_EQ(wrapper.TypeDefs[1]->Name, "O'BRIEN APP.TOOLS_PKG.REC");
}

// The outer record is defined first and the inner one second. The inner record's need for a
// service context comes from an object member and is passed on to the outer record through its
// CUSTOMER member.
TEST_F(ArgumentReaderTest, NestedRecordsSettleTheServiceContextInnerFirst) {
  Read("ORDER_PKG", {"SAVE_ORDER"});
  ASSERT_EQ(wrapper.TypeDefs.size(), 2u);
  EXPECT_EQ(wrapper.TypeDefs[1]->Name, "ORDER_PKG.CUSTOMER_REC");
  EXPECT_TRUE(wrapper.TypeDefs[1]->NeedsSvcCtx);  // its ADDRESS object member
  EXPECT_TRUE(wrapper.TypeDefs[0]->NeedsSvcCtx);  // through the CUSTOMER member
  // ClassCount goes up by one for each kept definition: it is 1 after the failed read in the
  // broken-types test and 3 here with two definitions.
  EXPECT_EQ(wrapper.Packages.ClassCount, 3);
}

// A read that throws leaves its procedure without parameters and takes back the definitions it
// made, together with their class names and their count.
TEST_F(ArgumentReaderTest, BrokenTypesAreTakenBackAndTheListEmptied) {
  Connect(testing_support::FixturePath("dictionary_reader_cases.sql"), "tester");
  BuildModel(wrapper.Packages, {{"BAD_PKG", {"HALF_RECORD", "SELF_REC", "WHOLE_RECORD"}}});
  wrapper.UpdateTypeMaps();
  auto& procs = wrapper.Packages[0].Procedures;
  // HALF_RECORD fails part way, yet afterwards nothing of it remains in TypeDefs or ClassCount.
  EXPECT_THROW(ReadArguments(wrapper, procs[0]), std::exception);
  EXPECT_EQ(procs[0].Parameters.Count(), 0u);
  EXPECT_TRUE(wrapper.TypeDefs.empty());
  EXPECT_EQ(wrapper.Packages.ClassCount, 1);
  try {
    // A record that holds itself is refused with a message naming the type, not read without end.
    ReadArguments(wrapper, procs[1]);
    FAIL() << "a record that contains itself";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Type BAD_PKG.NODE_REC contains itself");
  }
  // Because the failed reads gave their names back, WHOLE_RECORD's records get the plain class
  // names.
  ReadArguments(wrapper, procs[2]);
  ASSERT_EQ(wrapper.TypeDefs.size(), 2u);
  EXPECT_EQ(wrapper.TypeDefs[0]->ClassName, "TBadPkgHolderRec");  // the name was given back
  EXPECT_EQ(wrapper.TypeDefs[1]->Parameters.Count(), 1u);
}
