#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "wrapsmith/dictionary_rows.h"

namespace wrapsmith {

class TypeCatalog;

// The DATA_TYPE spelling that classic all_arguments rows use for a type name as the type
// views give it (PLS_INTEGER is BINARY_INTEGER, BOOLEAN is PL/SQL BOOLEAN, ...); names
// spelled alike in both pass unchanged.
std::string ClassicDataType(std::string_view type_name);

// Whether a data type is one that classic servers expand into member rows and that the
// type views describe: records, index-by tables, nested tables, varrays and objects.
bool IsExpandedComposite(std::string_view data_type);

// The rows of one subprogram as a classic server lists them, rebuilt from the top-level
// rows that servers from 18c on keep (in sequence order): each composite argument is
// followed by one row per attribute or collection element, recursively, at the next
// data_level, with the argument's direction; sequence numbers run from 1. Raises
// EImportError naming `file` and the row's line when a composite argument names a type
// the catalog does not describe, and the type view file's line for such an attribute.
std::vector<ArgumentRow> ExpandSubprogram(const std::vector<ArgumentRow>& top_rows, const TypeCatalog& catalog,
                                          const std::string& file);

}  // namespace wrapsmith
