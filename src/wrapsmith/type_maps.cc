/*
 * Builds two lookup tables. PlSqlTypeMap maps Oracle type names to field type codes. DataTypeMap
 * maps field type codes to the type name, accessor, variant flag and object kind used in generated
 * code. The constructor builds only PlSqlTypeMap, and Rebuild regenerates both tables from the
 * option switches UseNumbers, UseTimeStamps, UseUnicode and UseIntegers. Both lookups scan
 * linearly, take the first match, and fall back to row 0 when nothing matches.
 */
#include "wrapsmith/type_maps.h"

#include "wrapsmith/wrapper_options.h"

namespace wrapsmith {

// DataTypeMap stays empty until Rebuild, so until then FindDataType returns a static empty row.
TTypeMaps::TTypeMaps() { BuildPlSqlTypeMap(TWrapperOptions{}); }

void TTypeMaps::Rebuild(const TWrapperOptions& options) {
  BuildDataTypeMap(options);
  BuildPlSqlTypeMap(options);
}

void TTypeMaps::AddDataType(FieldTypeCode code, std::string type_name, std::uint8_t object_kind, bool variant,
                            std::string accessor) {
  // The arguments are reordered into the field order of TDataTypeMap: code, name, accessor,
  // variant, kind.
  DataTypeMap.push_back({code, std::move(type_name), std::move(accessor), variant, object_kind});
}

void TTypeMaps::AddDataTypeAlias(FieldTypeCode code, FieldTypeCode from) {
  // Copies `from`'s row as it is at this moment, so `from` must already be added. Otherwise the
  // alias copies row 0, the Unknown string row. For example, TimeStampTZ is added after TimeStamp
  // for this reason.
  TDataTypeMap row = FindDataType(from);
  row.FieldType = code;
  DataTypeMap.push_back(std::move(row));
}

void TTypeMaps::BuildDataTypeMap(const TWrapperOptions& options) {
  namespace ok = object_kind;
  // Clearing is needed because lookups take the first match, so rows left from an earlier build
  // would shadow the new ones.
  DataTypeMap.clear();
  // Added first so that it is row 0. Any code with no row of its own is then written as string and
  // read with AsString.
  AddDataType(ft::Unknown, "string", ok::Plain, true, "AsString");
  AddDataTypeAlias(ft::String, ft::Unknown);
  AddDataTypeAlias(ft::Memo, ft::String);
  AddDataTypeAlias(ft::Blob, ft::String);
  AddDataType(ft::Integer, "integer", ok::Plain, true, "AsInteger");
  for (FieldTypeCode code : {ft::Smallint, ft::Largeint, ft::Word}) AddDataTypeAlias(code, ft::Integer);
  AddDataType(ft::Boolean, "boolean", ok::Plain, true, "AsBoolean");
  AddDataType(ft::Currency, "currency", ok::Plain, true, "AsCurrency");
  AddDataType(ft::Float, "double", ok::Plain, true, "AsFloat");
  for (FieldTypeCode code : {ft::Date, ft::Time, ft::DateTime}) {
    AddDataType(code, "TDateTime", ok::Plain, true, "AsDateTime");
  }
  AddDataType(ft::IntervalYM, "TTarnInterval", ok::Interval, false, "AsInterval");
  AddDataType(ft::IntervalDS, "TTarnInterval", ok::Interval, false, "AsInterval");
  AddDataTypeAlias(ft::FixedChar, ft::String);
  AddDataType(ft::WideString, "WideString", ok::Plain, true, "AsWideString");
  AddDataType(ft::OraBlob, "TTarnLob", ok::Blob, false, "AsTarnBlob");
  AddDataType(ft::OraClob, "TTarnLob", ok::Clob, false, "AsTarnClob");
  AddDataType(ft::Array, "TTarnArray", ok::Array, false, "AsArray");
  AddDataType(ft::BFile, "TTarnFile", ok::BFile, false, "AsBFile");
  AddDataType(ft::ADT, "TTarnObject", ok::Object, false, "AsObject");
  AddDataType(ft::Cursor, "TTarnCursor", ok::Cursor, false, "AsCursor");
  AddDataType(ft::XML, "TTarnXML", ok::XML, false, "AsXML");
  AddDataType(ft::Reference, "TTarnRef", ok::Reference, false, "AsRef");
  AddDataType(ft::DataSet, "TTarnNestTable", ok::NestedTable, false, "AsTable");
  AddDataTypeAlias(ft::FixedWideChar, ft::WideString);
  AddDataTypeAlias(ft::WideMemo, ft::WideString);
  AddDataTypeAlias(ft::Bytes, ft::String);
  AddDataTypeAlias(ft::VarBytes, ft::String);
  // With UseNumbers, Number gets an object type of kind Number. Otherwise it copies Float and
  // becomes a plain double read with AsFloat.
  if (options.UseNumbers) {
    AddDataType(ft::BCD, "TBcd", ok::Plain, false, "AsBCD");
    AddDataType(ft::Number, "TTarnNumber", ok::Number, false, "AsNumber");
  } else {
    AddDataType(ft::BCD, "Currency", ok::Plain, true, "AsCurrency");
    AddDataTypeAlias(ft::Number, ft::Float);
  }
  if (options.UseTimeStamps) {
    AddDataType(ft::TimeStamp, "TTarnTimeStamp", ok::TimeStamp, false, "AsTimeStamp");
  } else {
    AddDataTypeAlias(ft::TimeStamp, ft::DateTime);
  }
  // Both time zone variants copy whichever row TimeStamp now has: TTarnTimeStamp of kind
  // TimeStamp, or the plain TDateTime row.
  const FieldTypeCode stamp_base = options.UseTimeStamps ? ft::TimeStamp : ft::DateTime;
  AddDataTypeAlias(ft::TimeStampTZ, stamp_base);
  AddDataTypeAlias(ft::TimeStampLTZ, stamp_base);
}

void TTypeMaps::BuildPlSqlTypeMap(const TWrapperOptions& options) {
  // UseUnicode chooses the wide codes. `fixed` chooses the fixed-width variant, as used for CHAR
  // and NCHAR.
  auto string_type = [&options](bool fixed) {
    if (options.UseUnicode) return fixed ? ft::FixedWideChar : ft::WideString;
    return fixed ? ft::FixedChar : ft::String;
  };
  const FieldTypeCode number_type = options.UseNumbers ? ft::Number : ft::Float;
  // With UseIntegers off, BINARY_INTEGER maps the same way as NUMBER, to Number or Float depending
  // on UseNumbers.
  const FieldTypeCode integer_type = options.UseIntegers ? ft::Integer : number_type;
  // Without UseTimeStamps, every timestamp name maps to DateTime.
  auto date_time_type = [&options](FieldTypeCode t) { return options.UseTimeStamps ? t : ft::DateTime; };

  // Row 0 ("PL/SQL RECORD", Unknown) is what FindPlSqlType returns on a miss. The columns are
  // name, field type, National and TableElementAllowed.
  PlSqlTypeMap = {
      {"PL/SQL RECORD", ft::Unknown, false, false},
      {"UNDEFINED", string_type(false), false, true},
      {"VARCHAR2", string_type(false), false, true},
      {"ROWID", string_type(false), false, true},
      {"NVARCHAR2", string_type(false), true, true},
      {"CHAR", string_type(true), false, true},
      {"NCHAR", string_type(true), true, true},
      {"PL/SQL BOOLEAN", ft::Boolean, false, false},
      {"BINARY_INTEGER", integer_type, false, true},
      {"FLOAT", ft::Float, false, true},
      {"NUMBER", number_type, false, true},
      {"TABLE", ft::DataSet, false, false},
      {"REF", ft::Reference, false, false},
      {"REF CURSOR", ft::Cursor, false, false},
      {"UROWID", ft::WideString, false, true},
      {"VARRAY", ft::Array, false, false},
      {"BFILE", ft::BFile, false, false},
      {"BLOB", ft::OraBlob, false, false},
      {"CLOB", ft::OraClob, false, false},
      {"NCLOB", ft::OraClob, true, false},
      {"LONG", ft::Memo, false, false},
      {"LONG RAW", ft::Blob, false, false},
      {"RAW", ft::VarBytes, false, false},
      {"DATE", ft::Date, false, true},
      {"INTERVAL DAY TO SECOND", ft::IntervalDS, false, true},
      {"INTERVAL YEAR TO MONTH", ft::IntervalYM, false, true},
      {"TIME", ft::Time, false, true},
      {"TIME WITH TIME ZONE", date_time_type(ft::TimeStampTZ), false, true},
      {"TIMESTAMP", date_time_type(ft::TimeStamp), false, true},
      {"TIMESTAMP WITH TIME ZONE", date_time_type(ft::TimeStampTZ), false, true},
      {"TIMESTAMP WITH LOCAL TIME ZONE", date_time_type(ft::TimeStampLTZ), false, true},
      {"MLSLABEL", ft::Label, false, false},
      {"OBJECT", ft::ADT, false, false},
  };
}

const TDataTypeMap& TTypeMaps::FindDataType(FieldTypeCode field_type) const {
  // A static empty row, so the returned reference stays valid even while DataTypeMap is empty. Its
  // FieldType and ObjectKind are 0.
  static const TDataTypeMap kNone;
  for (const auto& row : DataTypeMap) {
    if (row.FieldType == field_type) return row;
  }
  return DataTypeMap.empty() ? kNone : DataTypeMap.front();
}

const TPlSqlTypeMap& TTypeMaps::FindPlSqlType(std::string_view name) const {
  // The comparison is exact and case-sensitive, so for example "varchar2" misses and gets the
  // PL/SQL RECORD row.
  for (const auto& row : PlSqlTypeMap) {
    if (row.PlSqlName == name) return row;
  }
  // front() always has a row to return, because the constructor already built this table.
  return PlSqlTypeMap.front();
}

}  // namespace wrapsmith
