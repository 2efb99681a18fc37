#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "wrapsmith/used_names.h"
#include "wrapsmith/type_maps.h"

namespace tarnkit {
class TTarnSession;
}

namespace wrapsmith {

class TPackageWrapper;
class TWrappedPackages;

// Every setting of one generation run, the two type tables, the package model and the
// session through which the dictionary is read.
class TWrapperOptions {
 public:
  explicit TWrapperOptions(TPackageWrapper* wrapper);
  ~TWrapperOptions();
  TWrapperOptions(const TWrapperOptions&) = delete;
  TWrapperOptions& operator=(const TWrapperOptions&) = delete;

  std::string ObjectPrefix;
  std::string ParameterPrefix;
  std::unique_ptr<TWrappedPackages> Packages;
  std::unique_ptr<tarnkit::TTarnSession> Session;
  std::vector<TDataTypeMap> DataTypeMap;
  std::vector<TPlSqlTypeMap> PlSqlTypeMap;
  TPackageWrapper* Wrapper;  // not owned
  bool GenerateWin32 = false;
  bool GenerateCLR = false;
  bool AllPackages = false;
  bool RemoveUnderscores = false;
  bool Overload = false;
  bool UseVariants = false;
  bool UseIntegers = false;
  bool UseNumbers = false;
  bool UseTimeStamps = false;
  bool UseDataSets = false;
  bool UseUnicode = false;
  bool AddToProject = false;
  bool AllVersions = false;
  bool GenerateComponents = false;
  bool GenerateResFiles = false;
  std::uint8_t IdentifierCase = 0;
  std::string Directory;  // ends with a path separator
  std::string ImagesDirectory;
  std::string UnitName;
  std::string ComponentPalette;

  bool PrefixObjects() const { return !ObjectPrefix.empty(); }
  void SetPrefixObjects(bool on) { ObjectPrefix = on ? "T" : ""; }
  bool PrefixParameters() const { return !ParameterPrefix.empty(); }
  void SetPrefixParameters(bool on) { ParameterPrefix = on ? "A" : ""; }

  // Connects the session, rebuilds both type tables from the current switches and
  // renames the model. Connection errors propagate and leave the tables as they were.
  void UpdateTypeMaps();

  // The first row for the field type, or row 0 when there is none. The row stays valid
  // until the tables are rebuilt.
  const TDataTypeMap& FindDataType(FieldTypeCode field_type) const;
  // The row whose PlSqlName equals `name` exactly, or row 0 when there is none.
  const TPlSqlTypeMap& FindPlSqlType(std::string_view name) const;
  // The session's user name as the dictionary spells the schema.
  std::string NormalizedUserName() const;

  std::string GetIdentifier(std::string_view name, TUsedNames* used_names, std::string_view prefix) const;
  std::string GetClassIdentifier(std::string_view name) const;
  std::string GetPlainIdentifier(std::string_view name, TUsedNames* used_names) const;

 private:
  void BuildDataTypeMap();
  void BuildPlSqlTypeMap();
  void AddDataType(FieldTypeCode code, std::string type_name, std::uint8_t object_kind, bool variant,
                   std::string accessor);
  void AddDataTypeAlias(FieldTypeCode code, FieldTypeCode from);
};

}  // namespace wrapsmith
