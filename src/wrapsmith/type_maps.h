#pragma once

#include <cstdint>
#include <string>

#include "wrapsmith/field_types.h"

namespace wrapsmith {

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

}  // namespace wrapsmith
