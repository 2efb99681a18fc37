#pragma once

#include <string_view>

#include "wrapsmith/used_names.h"

namespace wrapsmith {

// Names that generated code uses itself, which the identifiers made from dictionary
// names must not hide.

// Taken in every argument and record-member scope: "Value", "Result", "Self",
// "KeepReferences", "OCISvcCtx", "AOCISvcCtx", "ParentRecordList", then the routines,
// constants and types that method bodies and record methods call or name.
const TUsedNames::FixedSet& ParameterScopeNames();

// Taken in every class's method scope: the members of TCustomTarnPackage that the
// constructor and the method bodies call.
const TUsedNames::FixedSet& MethodScopeNames();

// Whether the unit refers to a type of this name (letter case ignored), so that no
// generated class may take it.
bool IsTypeNameOfUnit(std::string_view name);

}  // namespace wrapsmith
