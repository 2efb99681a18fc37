/*
 * Maps numeric field-type and parameter-direction codes to the enumerator names written into
 * generated code. Codes below 49 index the database library's names, codes 100 to 108 index the
 * Tarnkit names, and any other code gets a cast-style fallback such as "TFieldType(60)".
 */
#include "wrapsmith/field_types.h"

#include <array>

namespace wrapsmith {
namespace {

// Indexed by ordinal, so the constants in namespace ft select from here: ft::Blob = 15 gives
// "ftBlob".
constexpr std::array<const char*, 49> kDatabaseFieldTypes = {
    "ftUnknown",     "ftString",    "ftSmallint",  "ftInteger",       "ftWord",       "ftBoolean",      "ftFloat",
    "ftCurrency",    "ftBCD",       "ftDate",      "ftTime",          "ftDateTime",   "ftBytes",        "ftVarBytes",
    "ftAutoInc",     "ftBlob",      "ftMemo",      "ftGraphic",       "ftFmtMemo",    "ftParadoxOle",   "ftDBaseOle",
    "ftTypedBinary", "ftCursor",    "ftFixedChar", "ftWideString",    "ftLargeint",   "ftADT",          "ftArray",
    "ftReference",   "ftDataSet",   "ftOraBlob",   "ftOraClob",       "ftVariant",    "ftInterface",    "ftIDispatch",
    "ftGuid",        "ftTimeStamp", "ftFMTBcd",    "ftFixedWideChar", "ftWideMemo",   "ftOraTimeStamp", "ftOraInterval",
    "ftLongWord",    "ftShortint",  "ftByte",      "ftExtended",      "ftConnection", "ftParams",       "ftStream"};

constexpr std::array<const char*, 9> kTarnkitFieldTypes = {"ftBFile",        "ftLabel",      "ftTimeStamp",
                                                           "ftIntervalYM",   "ftIntervalDS", "ftTimeStampTZ",
                                                           "ftTimeStampLTZ", "ftNumber",     "ftXML"};

constexpr std::array<const char*, 5> kParamTypes = {"ptUnknown", "ptInput", "ptOutput", "ptInputOutput", "ptResult"};

}  // namespace

std::string FieldTypeName(FieldTypeCode code) {
  if (code < kDatabaseFieldTypes.size()) return kDatabaseFieldTypes[code];
  // Subtracting 100 indexes the Tarnkit table: 107 gives index 7, "ftNumber". Codes 49 to 99 and
  // above 108 fall through to the fallback. 102 gives "ftTimeStamp", the same name as code 36.
  if (code >= 100 && code - 100u < kTarnkitFieldTypes.size()) return kTarnkitFieldTypes[code - 100u];
  return "TFieldType(" + std::to_string(code) + ")";
}

std::string ParamTypeName(ParamTypeCode code) {
  // Directions 0 to 4 have names; 5 gives "TParamType(5)".
  return code < kParamTypes.size() ? kParamTypes[code] : "TParamType(" + std::to_string(code) + ")";
}

}  // namespace wrapsmith
