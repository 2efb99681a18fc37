#include "wrapsmith/generated_names.h"

#include <algorithm>
#include <array>

#include "platform/rtl/ascii.h"
#include "wrapsmith/field_types.h"

namespace wrapsmith {
namespace {

constexpr std::array<std::string_view, 7> kScopeNames = {
    "Value", "Result", "Self", "KeepReferences", "OCISvcCtx", "AOCISvcCtx", "ParentRecordList"};

// Called or named unqualified inside method bodies and record methods.
constexpr std::array<std::string_view, 24> kBodyNames = {
    "Length", "High", "SetLength", "True", "False", "AddParam", "ExecProc", "BeginExecPLSQL", "EndExecPLSQL",
    "BeginRecordParam", "EndRecordParam", "PlSqlRecordList", "Source", "Assign", "ltClob", "ltBlob",
    "dtTimeStamp", "dtTimeStampTZ", "dtTimeStampLTZ", "dtIntervalYM", "dtIntervalDS", "Create",
    "Destroy", "TFieldType"};

constexpr std::array<std::string_view, 10> kMemberNames = {
    "BeginExecPLSQL", "EndExecPLSQL", "AddParam", "ExecProc", "BeginRecordParam", "EndRecordParam",
    "PlSqlRecordList", "OCISvcCtx", "PackageName", "KeepReferences"};

// Types that generated units name.
constexpr std::array<std::string_view, 32> kTypeNames = {
    "string", "integer", "boolean", "currency", "double", "TDateTime", "WideString", "variant", "TBcd",
    "TTarnInterval", "TTarnLob", "TTarnArray", "TTarnFile", "TTarnObject", "TTarnCursor", "TTarnXML", "TTarnRef",
    "TTarnNestTable", "TTarnNumber", "TTarnTimeStamp", "TTarnDataSet", "TTarnParam", "TCustomTarnPackage",
    "TCustomPlSqlRecord", "pOCISvcCtx", "TComponent", "TFieldType", "TParamType", "TObject", "Currency",
    "TPersistent", "Exception"};

template <std::size_t N>
void AddAll(rtl::StringList& list, const std::array<std::string_view, N>& names) {
  for (std::string_view name : names) list.Add(std::string(name));
}

}  // namespace

void ResetParameterNames(rtl::StringList& used_names) {
  used_names.Clear();
  AddAll(used_names, kScopeNames);
  AddAll(used_names, kBodyNames);
  AddAll(used_names, kTypeNames);
  for (int code = 0; code <= ft::XML; ++code) {
    const std::string name = FieldTypeName(static_cast<FieldTypeCode>(code));
    if (name.rfind("ft", 0) == 0 && !used_names.Contains(name)) used_names.Add(name);
  }
  for (ParamTypeCode code = pt::Unknown; code <= pt::Result; ++code) used_names.Add(ParamTypeName(code));
}

void ResetMethodNames(rtl::StringList& used_names) {
  used_names.Clear();
  AddAll(used_names, kMemberNames);
}

bool IsTypeNameOfUnit(std::string_view name) {
  return std::any_of(kTypeNames.begin(), kTypeNames.end(), [&](std::string_view t) { return rtl::SameText(t, name); });
}

}  // namespace wrapsmith
