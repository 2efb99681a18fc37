#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "wrapsmith/field_types.h"

namespace wrapsmith {

class TWrapperOptions;

// What carries a value in generated code; record members are built from it.
namespace object_kind {
constexpr std::uint8_t Plain = 0, Cursor = 2, Number = 3, TimeStamp = 4, Interval = 5, Object = 6, XML = 7,
                       Reference = 8, Array = 9, NestedTable = 10, Blob = 11, Clob = 12, BFile = 13;
}

// One row of the field-type table: how a field type is written in generated code.
struct TDataTypeMap {
  FieldTypeCode FieldType = 0;
  std::string TypeName;
  std::string AccessorName;
  bool VariantCompatible = false;
  std::uint8_t ObjectKind = 0;
};

// One row of the Oracle type-name table.
struct TPlSqlTypeMap {
  std::string PlSqlName;
  FieldTypeCode FieldType = 0;
  bool National = false;
  bool TableElementAllowed = false;
};

// The two tables that translate Oracle data types into the types of generated code.
class TTypeMaps {
 public:
  // The Oracle type-name table under options with every switch off, and no field-type
  // table yet.
  TTypeMaps();

  std::vector<TDataTypeMap> DataTypeMap;
  std::vector<TPlSqlTypeMap> PlSqlTypeMap;

  // Rebuilds both tables from the options' switches.
  void Rebuild(const TWrapperOptions& options);

  // The first row for the field type, or row 0 when there is none. The row stays valid
  // until the tables are rebuilt.
  const TDataTypeMap& FindDataType(FieldTypeCode field_type) const;
  // The row whose PlSqlName equals `name` exactly, or row 0 when there is none.
  const TPlSqlTypeMap& FindPlSqlType(std::string_view name) const;

 private:
  void BuildDataTypeMap(const TWrapperOptions& options);
  void BuildPlSqlTypeMap(const TWrapperOptions& options);
  void AddDataType(FieldTypeCode code, std::string type_name, std::uint8_t object_kind, bool variant,
                   std::string accessor);
  void AddDataTypeAlias(FieldTypeCode code, FieldTypeCode from);
};

}  // namespace wrapsmith
