#include <gtest/gtest.h>

#include "platform/tarnkit/tarn_error.h"
#include "wrapsmith_fixture.h"

using namespace wrapsmith;

namespace {

class TypeMapsTest : public testing::Test {
 protected:
  TWrapperOptions& options() { return *wrapper->Options; }

  // The field type, Delphi type and accessor that an Oracle type name maps to.
  std::string Map(const char* oracle_type) {
    options().UpdateTypeMaps();
    const TPlSqlTypeMap row = options().FindPlSqlType(oracle_type);
    const TDataTypeMap data = options().FindDataType(row.FieldType);
    return FieldTypeName(row.FieldType) + " " + data.TypeName + " " + data.AccessorName +
           (row.National ? " national" : "");
  }

  std::unique_ptr<TPackageWrapper> wrapper = testing_support::SampleWrapper();
};

}  // namespace

TEST_F(TypeMapsTest, ConstructorBuildsOnlyTheOracleTypeTableWithoutConnecting) {
  EXPECT_TRUE(options().DataTypeMap.empty());
  EXPECT_EQ(options().PlSqlTypeMap.size(), 33u);
  EXPECT_EQ(options().PlSqlTypeMap.front().PlSqlName, "PL/SQL RECORD");
  EXPECT_EQ(options().PlSqlTypeMap.back().PlSqlName, "OBJECT");
  EXPECT_FALSE(options().Session->Connected());
}

TEST_F(TypeMapsTest, EveryOptionOff) {
  const std::pair<const char*, const char*> cases[] = {
      {"VARCHAR2", "ftString string AsString"},
      {"NUMBER", "ftFloat double AsFloat"},
      {"DATE", "ftDate TDateTime AsDateTime"},
      {"CLOB", "ftOraClob TTarnLob AsTarnClob"},
      {"NCLOB", "ftOraClob TTarnLob AsTarnClob national"},
      {"BLOB", "ftOraBlob TTarnLob AsTarnBlob"},
      {"BFILE", "ftBFile TTarnFile AsBFile"},
      {"REF CURSOR", "ftCursor TTarnCursor AsCursor"},
      {"PL/SQL BOOLEAN", "ftBoolean boolean AsBoolean"},
      {"BINARY_INTEGER", "ftFloat double AsFloat"},
      {"TIMESTAMP", "ftDateTime TDateTime AsDateTime"},
      {"TIMESTAMP WITH TIME ZONE", "ftDateTime TDateTime AsDateTime"},
      {"INTERVAL DAY TO SECOND", "ftIntervalDS TTarnInterval AsInterval"},
      {"NVARCHAR2", "ftString string AsString national"},
      {"CHAR", "ftFixedChar string AsString"},
      {"UROWID", "ftWideString WideString AsWideString"},
      {"RAW", "ftVarBytes string AsString"},
      {"LONG RAW", "ftBlob string AsString"},
      {"OBJECT", "ftADT TTarnObject AsObject"},
      {"TABLE", "ftDataSet TTarnNestTable AsTable"},
      {"VARRAY", "ftArray TTarnArray AsArray"},
      {"MLSLABEL", "ftLabel string AsString"},  // no row for the label type: row 0
      {"OPAQUE/XMLTYPE", "ftUnknown string AsString"},
      {"varchar2", "ftUnknown string AsString"},  // names are compared exactly
  };
  for (const auto& [oracle, expected] : cases) EXPECT_EQ(Map(oracle), expected) << oracle;
}

TEST_F(TypeMapsTest, SwitchesChangeTheTables) {
  options().UseTimeStamps = true;
  EXPECT_EQ(Map("TIMESTAMP WITH TIME ZONE"), "ftTimeStampTZ TTarnTimeStamp AsTimeStamp");
  EXPECT_EQ(Map("TIMESTAMP WITH LOCAL TIME ZONE"), "ftTimeStampLTZ TTarnTimeStamp AsTimeStamp");
  EXPECT_EQ(Map("TIMESTAMP"), "ftTimeStamp TTarnTimeStamp AsTimeStamp");

  options().UseNumbers = true;
  EXPECT_EQ(Map("BINARY_INTEGER"), "ftNumber TTarnNumber AsNumber");
  EXPECT_EQ(Map("NUMBER"), "ftNumber TTarnNumber AsNumber");
  EXPECT_EQ(options().FindDataType(ft::BCD).TypeName, "TBcd");

  options().UseIntegers = true;
  EXPECT_EQ(Map("BINARY_INTEGER"), "ftInteger integer AsInteger");

  options().UseUnicode = true;
  EXPECT_EQ(Map("NVARCHAR2"), "ftWideString WideString AsWideString national");
  EXPECT_EQ(Map("CHAR"), "ftFixedWideChar WideString AsWideString");
  EXPECT_EQ(Map("NCHAR"), "ftFixedWideChar WideString AsWideString national");
}

TEST_F(TypeMapsTest, BcdWithoutNumbersIsCapitalCurrency) {
  options().UpdateTypeMaps();
  const TDataTypeMap bcd = options().FindDataType(ft::BCD);
  EXPECT_EQ(bcd.TypeName + "/" + bcd.AccessorName, "Currency/AsCurrency");
  EXPECT_EQ(options().FindDataType(ft::Currency).TypeName, "currency");
  EXPECT_EQ(options().FindDataType(ft::Number).TypeName, "double");
}

TEST_F(TypeMapsTest, AliasesCopyTheirSourceRow) {
  options().UpdateTypeMaps();
  const std::pair<FieldTypeCode, const char*> cases[] = {
      {ft::Smallint, "integer"}, {ft::Largeint, "integer"}, {ft::Word, "integer"},
      {ft::Memo, "string"},      {ft::Blob, "string"},      {ft::Bytes, "string"},
      {ft::WideMemo, "WideString"}, {ft::TimeStampTZ, "TDateTime"}, {200, "string"},
  };
  for (const auto& [code, type] : cases) EXPECT_EQ(options().FindDataType(code).TypeName, type) << int(code);
  EXPECT_FALSE(options().FindDataType(ft::OraClob).VariantCompatible);
  EXPECT_EQ(options().FindDataType(ft::OraClob).ObjectKind, object_kind::Clob);
}

TEST_F(TypeMapsTest, FailedConnectKeepsTheTables) {
  options().UpdateTypeMaps();
  const auto rows = options().DataTypeMap.size();
  options().Session->Disconnect();
  options().Session->Password = "wrong";
  options().UseNumbers = true;
  EXPECT_THROW(options().UpdateTypeMaps(), tarnkit::ETarnError);
  EXPECT_EQ(options().DataTypeMap.size(), rows);
  EXPECT_EQ(options().FindPlSqlType("NUMBER").FieldType, ft::Float);
}

TEST_F(TypeMapsTest, NormalizedUserName) {
  const std::pair<const char*, const char*> cases[] = {
      {" scott ", "SCOTT"}, {"\"Mixed Case\"", "Mixed Case"}, {"\"", "\""}, {"\"abc", "\"ABC"}, {"", ""}};
  for (const auto& [user, expected] : cases) {
    options().Session->Username = user;
    EXPECT_EQ(options().NormalizedUserName(), expected) << user;
  }
}
