/*
 * Tests the wrapper generator's package model in memory: a fixture builds packages, procedures and
 * arguments by hand, then asks the model for Delphi-style class, method, argument and
 * loop-variable names and for field types. Package and procedure names come from UpdateTypeMaps
 * and argument names from UpdateNames on one list, so each test sets options first and calls these
 * again after changing an option. The cases cover the naming rules: underscores removed and words
 * capitalized, numeric suffixes on collisions, avoidance of names the generated code or the
 * component classes already use, and record members named differently from procedure arguments.
 */
#include <gtest/gtest.h>

#include "platform/rtl/assertion.h"
#include "wrapsmith_fixture.h"

using namespace wrapsmith;

namespace {

class PackageModelTest : public testing::Test {
 protected:
  // UpdateTypeMaps runs once here so the maps follow these options before a test adds anything;
  // tests that change options call it again.
  void SetUp() override {
    options().RemoveUnderscores = true;
    options().IdentifierCase = 1;
    options().SetPrefixObjects(true);
    wrapper.UpdateTypeMaps();
  }
  TWrapperOptions& options() { return wrapper.Options(); }

  // Returns the new procedure by reference so a test can go on to add arguments to it.
  TWrappedProcedure& AddProcedure(TWrappedPackage& package, const char* name, int overload) {
    TWrappedProcedure& proc = package.Procedures.Add();
    proc.ProcName = name;
    proc.OverloadNo = overload;
    return proc;
  }

  TParameter& AddArgument(TParameters& list, const char* name, ParamTypeCode direction) {
    TParameter& p = list.Add();
    p.ArgumentName = name;
    p.ParamType = direction;
    return p;
  }

  // Collects each argument's generated Name in list order; it is meaningful only after
  // UpdateNames.
  std::vector<std::string> Names(const TParameters& list) {
    std::vector<std::string> names;
    for (const TParameter& p : list) names.push_back(p.Name);
    return names;
  }

  // sample owns the wrapper; the two references below refer into it and are initialized after it
  // because they are declared later.
  testing_support::SampleGenerator sample;
  TPackageWrapper& wrapper = sample.wrapper;
  TWrappedPackages& packages = wrapper.Packages;
};

}  // namespace

TEST_F(PackageModelTest, OverloadsShareANameOnlyWithOverloadOn) {
  TWrappedPackage& package = packages.Add();
  package.Name = "EMP_PKG";
  AddProcedure(package, "GET_EMP", 1);
  AddProcedure(package, "GET_EMP", 2);
  AddProcedure(package, "GET_NAME", 0);
  // With Overload on, both GET_EMP procedures share one method name, and that name is not recorded
  // in MethodNames.
  options().Overload = true;
  wrapper.UpdateTypeMaps();
  EXPECT_EQ(package.ClassName, "TEmpPkg");
  EXPECT_EQ(package.Procedures[0].MethodName, "GetEmp");
  EXPECT_EQ(package.Procedures[1].MethodName, "GetEmp");
  EXPECT_EQ(package.Procedures[2].MethodName, "GetName");
  EXPECT_FALSE(package.Procedures.MethodNames.Contains("GetEmp"));  // overloads are not recorded

  // With Overload off, each overload takes its OverloadNo as a suffix: 1 gives GetEmp1 and 2 gives
  // GetEmp2.
  options().Overload = false;
  wrapper.UpdateTypeMaps();
  EXPECT_EQ(package.Procedures[0].MethodName, "GetEmp1");
  EXPECT_EQ(package.Procedures[1].MethodName, "GetEmp2");
}

TEST_F(PackageModelTest, PackagesDifferingOnlyInCaseGetDistinctClasses) {
  // PKG and Pkg both convert to TPkg, so the second gets suffix 1 and ClassCount counts two
  // classes.
  for (const char* name : {"PKG", "Pkg"}) packages.Add().Name = name;
  wrapper.UpdateTypeMaps();
  EXPECT_EQ(packages[0].ClassName, "TPkg");
  EXPECT_EQ(packages[1].ClassName, "TPkg1");
  EXPECT_EQ(packages.ClassCount, 2);
}

TEST_F(PackageModelTest, ClassesDoNotHideTheTarnkitComponentClasses) {
  // Three names would become the component classes TTarnQuery, TTarnSession and TTarnNestedTable
  // and so get suffix 1, while TTarnPkg clashes with nothing and is kept.
  for (const char* name : {"TARN_QUERY", "TARN_SESSION", "TARN_NESTED_TABLE", "TARN_PKG"}) {
    packages.Add().Name = name;
  }
  wrapper.UpdateTypeMaps();
  std::vector<std::string> classes;
  for (const TWrappedPackage& package : packages) classes.push_back(package.ClassName);
  EXPECT_EQ(classes, (std::vector<std::string>{"TTarnQuery1", "TTarnSession1", "TTarnNestedTable1", "TTarnPkg"}));
}

TEST_F(PackageModelTest, ArgumentNamesAvoidTheNamesGeneratedCodeUses) {
  TWrappedPackage& package = packages.Add();
  TParameters& args = AddProcedure(package, "FIND", 0).Parameters;
  // SELF and VALUE clash with names the generated code uses and take a 1, while RESULT, an OUT
  // argument, stays Result.
  AddArgument(args, "SELF", pt::Input);
  AddArgument(args, "RESULT", pt::Output);  // an OUT argument named RESULT of a procedure
  AddArgument(args, "VALUE", pt::InputOutput);
  AddArgument(args, "EMP_ID", pt::Input);
  args.UpdateNames();
  EXPECT_EQ(Names(args), (std::vector<std::string>{"Self1", "Result", "Value1", "EmpId"}));

  // With parameter prefixing the A prefix already removes the clash, so no suffix is added; Result
  // still gets no prefix.
  options().SetPrefixParameters(true);
  args.UpdateNames();
  EXPECT_EQ(Names(args), (std::vector<std::string>{"ASelf", "Result", "AValue", "AEmpId"}));
}

TEST_F(PackageModelTest, RecordMembersTakeNoParameterPrefix) {
  // Record members get no A even with parameter prefixing on; VALUE becomes Value1, and RESULT
  // becomes Result_ rather than staying Result as a procedure's OUT argument does.
  options().SetPrefixParameters(true);
  TPlSqlTypeDef record(TPlSqlTypeDef::kRecord, &packages);
  AddArgument(record.Parameters, "EMP_ID", pt::Unknown);
  AddArgument(record.Parameters, "VALUE", pt::Unknown);
  AddArgument(record.Parameters, "RESULT", pt::Unknown);
  record.Parameters.UpdateNames();
  EXPECT_EQ(Names(record.Parameters), (std::vector<std::string>{"EmpId", "Value1", "Result_"}));
}

TEST_F(PackageModelTest, LoopVariableAvoidsArgumentNames) {
  TWrappedPackage& package = packages.Add();
  TWrappedProcedure& plain = AddProcedure(package, "A", 0);
  EXPECT_EQ(plain.LoopVariableName(), "i");
  TWrappedProcedure& taken = AddProcedure(package, "B", 0);
  AddArgument(taken.Parameters, "I", pt::Input);
  taken.Parameters.UpdateNames();
  // The argument keeps the name I, which clashes with i because Pascal names ignore case, so the
  // loop variable becomes i1.
  EXPECT_EQ(taken.Parameters[0].Name, "I");
  EXPECT_EQ(taken.LoopVariableName(), "i1");
  EXPECT_EQ(taken.LoopVariableName(), "i1");  // named once
}

TEST_F(PackageModelTest, TypeDefinitionsShareTheClassNamesOfPackages) {
  TWrappedPackage& package = packages.Add();
  package.Name = "PKG";
  wrapper.UpdateTypeMaps();
  TPlSqlTypeDef record(TPlSqlTypeDef::kRecord, &packages);
  // The qualified name PKG.EMP_REC joins package and type into TPkgEmpRec, and the table named PKG
  // collides with the package's TPkg and takes TPkg1.
  record.AssignName("PKG.EMP_REC");
  TPlSqlTypeDef table(TPlSqlTypeDef::kTable, &packages);
  table.AssignName("PKG");
  EXPECT_EQ(record.ClassName, "TPkgEmpRec");
  EXPECT_EQ(table.ClassName, "TPkg1");
  EXPECT_EQ(packages.ClassCount, 2);  // only records count as classes
  // A table's member list is marked as holding the table element, and a record's list as not
  // belonging to a procedure.
  EXPECT_TRUE(table.Parameters.TableElement);
  EXPECT_FALSE(record.Parameters.ForProcedure);
}

TEST_F(PackageModelTest, FieldTypesSetDelphiTypesAndVariants) {
  TParameters& args = AddProcedure(packages.Add(), "P", 0).Parameters;
  TParameter& text = args.Add();
  TParameter& lob = args.Add();
  options().UseVariants = true;
  // The maps are rebuilt after UseVariants changes and before the field types are set: the string
  // field then becomes variant, read through Value, while the CLOB keeps its lob type and
  // accessor.
  wrapper.UpdateTypeMaps();
  text.SetFieldType(ft::String);
  lob.SetFieldType(ft::OraClob);
  EXPECT_EQ(text.DelphiType + "/" + text.AccessorName, "variant/Value");
  EXPECT_EQ(lob.DelphiType + "/" + lob.AccessorName, "TTarnLob/AsTarnClob");

  TPlSqlTypeDef record(TPlSqlTypeDef::kRecord, &packages);
  record.AssignName("EMP_REC");
  TParameter& rec = args.Add();
  rec.TypeDef = &record;
  // A parameter whose TypeDef is a record has no DelphiType of its own; DelphiTypeName returns the
  // record's class name instead.
  rec.SetFieldType(ft::Unknown);
  EXPECT_TRUE(rec.IsRecord());
  EXPECT_EQ(rec.DelphiType, "");
  EXPECT_EQ(rec.DelphiTypeName(), "TEmpRec");
}

TEST_F(PackageModelTest, TableElementMustBeSingle) {
  TPlSqlTypeDef table(TPlSqlTypeDef::kTable, &packages);
  TParameters& args = AddProcedure(packages.Add(), "P", 0).Parameters;
  TParameter& arg = args.Add();
  arg.TypeDef = &table;
  // A table definition with no element fails TableElementParam's assertion; once one element
  // exists, that element is returned.
  EXPECT_THROW(arg.TableElementParam(), rtl::EAssertionFailed);
  table.Parameters.Add().ArgumentName = "Param";
  EXPECT_EQ(arg.TableElementParam().ArgumentName, "Param");
}
