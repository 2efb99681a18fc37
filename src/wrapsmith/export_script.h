#pragma once

#include <string>

namespace wrapsmith {

// The SQL*Plus / SQLcl script that spools, into the folder it is run from, one CSV file
// per dictionary view for `wrapsmith import`: the packages the user owns, or with
// `all_packages` every package the user can reach, with their arguments, subprograms
// and, where the server has the views (12.1 on), the PL/SQL and schema types.
std::string ExportScript(bool all_packages);

}  // namespace wrapsmith
