/*
 * Checks the two lookup tables: Oracle type names to field types, and field types to Delphi type
 * names and accessors. A lookup chains them, the FieldType of the row FindPlSqlType returns being
 * passed to FindDataType. TypeMapsTest rebuilds the tables from its own options, so a test can
 * flip a switch and look again; UpdateTypeMapsTest goes through a whole sample generator, where
 * building the tables needs the session's connection.
 */
#include <gtest/gtest.h>

#include "platform/tarnkit/tarn_error.h"
#include "wrapsmith_fixture.h"

using namespace wrapsmith;

namespace {

class TypeMapsTest : public testing::Test {
 protected:
  // The field type, Delphi type and accessor that an Oracle type name maps to.
  std::string Map(const char* oracle_type) {
    // Rebuilding on every call makes each lookup see the options as they stand; without it a
    // switch set after the first Map would have no effect.
    maps.Rebuild(options);
    const TPlSqlTypeMap row = maps.FindPlSqlType(oracle_type);
    const TDataTypeMap data = maps.FindDataType(row.FieldType);
    // E.g. "NCLOB" with every option off gives "ftOraClob TTarnLob AsTarnClob national", the
    // suffix coming from the row's National flag.
    return FieldTypeName(row.FieldType) + " " + data.TypeName + " " + data.AccessorName +
           (row.National ? " national" : "");
  }

  TWrapperOptions options;
  TTypeMaps maps;
};

// What the generator does with the tables: UpdateTypeMaps connects first.
class UpdateTypeMapsTest : public testing::Test {
 protected:
  testing_support::SampleGenerator sample;
  // These references bind to the fixture's generator, so `sample` must be declared, and so
  // constructed, before them.
  TPackageWrapper& wrapper = sample.wrapper;
  const TTypeMaps& maps = wrapper.Context.TypeMaps;
};

}  // namespace

TEST_F(UpdateTypeMapsTest, ANewGeneratorHasOnlyTheOracleTypeTableAndNoConnection) {
  EXPECT_TRUE(maps.DataTypeMap.empty());
  // 33 rows exist before any connection, while DataTypeMap stays empty; the first and last names
  // pin both ends of the table's order.
  EXPECT_EQ(maps.PlSqlTypeMap.size(), 33u);
  EXPECT_EQ(maps.PlSqlTypeMap.front().PlSqlName, "PL/SQL RECORD");
  EXPECT_EQ(maps.PlSqlTypeMap.back().PlSqlName, "OBJECT");
  EXPECT_FALSE(sample.session.Connected());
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
  // The Oracle name is streamed on failure so the failing case is named in the log.
  for (const auto& [oracle, expected] : cases) EXPECT_EQ(Map(oracle), expected) << oracle;
}

TEST_F(TypeMapsTest, SwitchesChangeTheTables) {
  // Switches accumulate through this test: each block keeps those set above it, so BINARY_INTEGER
  // maps to ftNumber with numbers alone and to ftInteger once integers are also on.
  options.UseTimeStamps = true;
  EXPECT_EQ(Map("TIMESTAMP WITH TIME ZONE"), "ftTimeStampTZ TTarnTimeStamp AsTimeStamp");
  EXPECT_EQ(Map("TIMESTAMP WITH LOCAL TIME ZONE"), "ftTimeStampLTZ TTarnTimeStamp AsTimeStamp");
  EXPECT_EQ(Map("TIMESTAMP"), "ftTimeStamp TTarnTimeStamp AsTimeStamp");

  options.UseNumbers = true;
  EXPECT_EQ(Map("BINARY_INTEGER"), "ftNumber TTarnNumber AsNumber");
  EXPECT_EQ(Map("NUMBER"), "ftNumber TTarnNumber AsNumber");
  // The tables were last rebuilt by the Map call above, so this reads them with UseTimeStamps and
  // UseNumbers on, where BCD becomes TBcd.
  EXPECT_EQ(maps.FindDataType(ft::BCD).TypeName, "TBcd");

  options.UseIntegers = true;
  EXPECT_EQ(Map("BINARY_INTEGER"), "ftInteger integer AsInteger");

  options.UseUnicode = true;
  EXPECT_EQ(Map("NVARCHAR2"), "ftWideString WideString AsWideString national");
  EXPECT_EQ(Map("CHAR"), "ftFixedWideChar WideString AsWideString");
  EXPECT_EQ(Map("NCHAR"), "ftFixedWideChar WideString AsWideString national");
}

TEST_F(TypeMapsTest, BcdWithoutNumbersIsCapitalCurrency) {
  // Map is not used here, so the tables are built directly; with every option off BCD gets
  // capitalized Currency, distinct from the lower-case row of ft::Currency.
  maps.Rebuild(options);
  const TDataTypeMap bcd = maps.FindDataType(ft::BCD);
  EXPECT_EQ(bcd.TypeName + "/" + bcd.AccessorName, "Currency/AsCurrency");
  EXPECT_EQ(maps.FindDataType(ft::Currency).TypeName, "currency");
  EXPECT_EQ(maps.FindDataType(ft::Number).TypeName, "double");
}

TEST_F(TypeMapsTest, AliasesCopyTheirSourceRow) {
  maps.Rebuild(options);
  // Codes such as Smallint or WideMemo are expected to carry the TypeName of the code they alias;
  // the bare code 200 is expected to give string.
  const std::pair<FieldTypeCode, const char*> cases[] = {
      {ft::Smallint, "integer"},    {ft::Largeint, "integer"},      {ft::Word, "integer"},
      {ft::Memo, "string"},         {ft::Blob, "string"},           {ft::Bytes, "string"},
      {ft::WideMemo, "WideString"}, {ft::TimeStampTZ, "TDateTime"}, {200, "string"},
  };
  for (const auto& [code, type] : cases) EXPECT_EQ(maps.FindDataType(code).TypeName, type) << int(code);
  EXPECT_FALSE(maps.FindDataType(ft::OraClob).VariantCompatible);
  EXPECT_EQ(maps.FindDataType(ft::OraClob).ObjectKind, object_kind::Clob);
}

TEST_F(UpdateTypeMapsTest, FailedConnectKeepsTheTables) {
  // The first call connects and fills DataTypeMap; its row count is the baseline for after the
  // failure.
  wrapper.UpdateTypeMaps();
  const auto rows = maps.DataTypeMap.size();
  sample.session.Disconnect();
  sample.session.Password = "wrong";
  // UseNumbers would turn NUMBER into ftNumber, so still seeing ft::Float below shows the failed
  // connect left both tables as they were.
  wrapper.Options().UseNumbers = true;
  EXPECT_THROW(wrapper.UpdateTypeMaps(), tarnkit::ETarnError);
  EXPECT_EQ(maps.DataTypeMap.size(), rows);
  EXPECT_EQ(maps.FindPlSqlType("NUMBER").FieldType, ft::Float);
}

TEST_F(UpdateTypeMapsTest, NormalizedUserName) {
  const std::pair<const char*, const char*> cases[] = {
      {" scott ", "SCOTT"}, {"\"Mixed Case\"", "Mixed Case"}, {"\"", "\""}, {"\"abc", "\"ABC"}, {"", ""}};
  for (const auto& [user, expected] : cases) {
    sample.session.Username = user;
    EXPECT_EQ(wrapper.NormalizedUserName(), expected) << user;
  }
}
