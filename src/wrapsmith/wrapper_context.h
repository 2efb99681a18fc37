#pragma once

#include <string>
#include <string_view>

#include "wrapsmith/type_maps.h"
#include "wrapsmith/used_names.h"
#include "wrapsmith/wrapper_options.h"

namespace wrapsmith {

// The options of a run and what the model and the writers look up under them: the two
// type tables and the making of identifiers.
class TWrapperContext {
 public:
  TWrapperOptions Options;
  TTypeMaps TypeMaps;

  // Rebuilds both type tables from the current options.
  void RebuildTypeMaps() { TypeMaps.Rebuild(Options); }

  const TDataTypeMap& FindDataType(FieldTypeCode field_type) const { return TypeMaps.FindDataType(field_type); }
  const TPlSqlTypeMap& FindPlSqlType(std::string_view name) const { return TypeMaps.FindPlSqlType(name); }

  // An identifier under the options' case and underscore switches.
  std::string GetIdentifier(std::string_view name, TUsedNames* used_names, std::string_view prefix) const;
  // An identifier with the name's own case and underscores.
  std::string GetPlainIdentifier(std::string_view name, TUsedNames* used_names) const;
};

}  // namespace wrapsmith
