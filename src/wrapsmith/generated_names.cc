/*
 * Holds the identifiers that generated units already use, as sets of names passed through
 * TUsedNames::Fold. Each accessor builds its set once, on first call, in a function-local static.
 * ParameterScopeNames joins the scope, body and type names with every field-type and
 * parameter-direction enumerator. MethodScopeNames holds the members in kMemberNames.
 * IsTypeNameOfUnit checks a name against the type names alone. Queries must be folded the same way
 * as the stored names, as IsTypeNameOfUnit does.
 */
#include "wrapsmith/generated_names.h"

#include <array>

#include "wrapsmith/field_types.h"

namespace wrapsmith {
namespace {

// Only ParameterScopeNames draws on this list.
constexpr std::array<std::string_view, 7> kScopeNames = {
    "Value", "Result", "Self", "KeepReferences", "OCISvcCtx", "AOCISvcCtx", "ParentRecordList"};

// Called or named unqualified inside method bodies and record methods.
constexpr std::array<std::string_view, 24> kBodyNames = {"Length",         "High",
                                                         "SetLength",      "True",
                                                         "False",          "AddParam",
                                                         "ExecProc",       "BeginExecPLSQL",
                                                         "EndExecPLSQL",   "BeginRecordParam",
                                                         "EndRecordParam", "PlSqlRecordList",
                                                         "Source",         "Assign",
                                                         "ltClob",         "ltBlob",
                                                         "dtTimeStamp",    "dtTimeStampTZ",
                                                         "dtTimeStampLTZ", "dtIntervalYM",
                                                         "dtIntervalDS",   "Create",
                                                         "Destroy",        "TFieldType"};

// Only MethodScopeNames draws on this list.
constexpr std::array<std::string_view, 10> kMemberNames = {
    "BeginExecPLSQL", "EndExecPLSQL",    "AddParam",  "ExecProc",    "BeginRecordParam",
    "EndRecordParam", "PlSqlRecordList", "OCISvcCtx", "PackageName", "KeepReferences"};

// Types that generated units name.
constexpr std::array<std::string_view, 32> kTypeNames = {"string",
                                                         "integer",
                                                         "boolean",
                                                         "currency",
                                                         "double",
                                                         "TDateTime",
                                                         "WideString",
                                                         "variant",
                                                         "TBcd",
                                                         "TTarnInterval",
                                                         "TTarnLob",
                                                         "TTarnArray",
                                                         "TTarnFile",
                                                         "TTarnObject",
                                                         "TTarnCursor",
                                                         "TTarnXML",
                                                         "TTarnRef",
                                                         "TTarnNestTable",
                                                         "TTarnNumber",
                                                         "TTarnTimeStamp",
                                                         "TTarnDataSet",
                                                         "TTarnParam",
                                                         "TCustomTarnPackage",
                                                         "TCustomPlSqlRecord",
                                                         "pOCISvcCtx",
                                                         "TComponent",
                                                         "TFieldType",
                                                         "TParamType",
                                                         "TObject",
                                                         "Currency",
                                                         "TPersistent",
                                                         "Exception"};

template <std::size_t N>
void AddAll(TUsedNames::FixedSet& set, const std::array<std::string_view, N>& names) {
  // Names are stored folded, so a lookup must fold its key with the same function.
  for (std::string_view name : names) set.insert(TUsedNames::Fold(name));
}

}  // namespace

const TUsedNames::FixedSet& ParameterScopeNames() {
  // A function-local static is initialized once, on first call, and C++ makes that initialization
  // thread-safe.
  static const TUsedNames::FixedSet names = [] {
    TUsedNames::FixedSet set;
    AddAll(set, kScopeNames);
    AddAll(set, kBodyNames);
    AddAll(set, kTypeNames);
    // Walks codes 0 to 108 to cover both field-type tables. Codes 49 to 99 yield fallback names
    // such as "TFieldType(60)", which the "ft" prefix test leaves out, so only real enumerators
    // are added.
    for (int code = 0; code <= ft::XML; ++code) {
      const std::string name = FieldTypeName(static_cast<FieldTypeCode>(code));
      if (name.rfind("ft", 0) == 0) set.insert(TUsedNames::Fold(name));
    }
    // Codes 0 to 4 add ptUnknown through ptResult. Since pt::Result is 4, the uint8_t counter
    // stops at 5 and never wraps.
    for (ParamTypeCode code = pt::Unknown; code <= pt::Result; ++code)
      set.insert(TUsedNames::Fold(ParamTypeName(code)));
    return set;
  }();
  return names;
}

const TUsedNames::FixedSet& MethodScopeNames() {
  static const TUsedNames::FixedSet names = [] {
    TUsedNames::FixedSet set;
    AddAll(set, kMemberNames);
    return set;
  }();
  return names;
}

// Uses only kTypeNames, a narrower set than ParameterScopeNames, which also contains these names.
bool IsTypeNameOfUnit(std::string_view name) {
  static const TUsedNames::FixedSet names = [] {
    TUsedNames::FixedSet set;
    AddAll(set, kTypeNames);
    return set;
  }();
  return names.count(TUsedNames::Fold(name)) > 0;
}

}  // namespace wrapsmith
