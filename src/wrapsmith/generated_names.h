#pragma once

#include <string_view>

#include "platform/rtl/string_list.h"

namespace wrapsmith {

// Names that generated code uses itself, which the identifiers made from dictionary
// names must not hide.

// Starts an argument or record-member scope: "Value", "Result", "Self",
// "KeepReferences", "OCISvcCtx", "AOCISvcCtx", "ParentRecordList", then the routines,
// constants and types that method bodies and record methods call or name.
void ResetParameterNames(rtl::StringList& used_names);

// Starts a class's method scope with the members of TCustomTarnPackage that the
// constructor and the method bodies call.
void ResetMethodNames(rtl::StringList& used_names);

// Whether the unit refers to a type of this name (letter case ignored), so that no
// generated class may take it.
bool IsTypeNameOfUnit(std::string_view name);

}  // namespace wrapsmith
