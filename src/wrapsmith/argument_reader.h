#pragma once

#include <string>

namespace wrapsmith {

class TPackageWrapper;
class TWrappedProcedure;

// The dictionary query for one subprogram's argument rows.
std::string ArgumentsSql(bool all_packages, int overload_no);

// Fills the subprogram's empty argument list from the dictionary, creating the shared
// record and table type definitions it meets in the wrapper's TypeDefs. On an error the
// subprogram's list is emptied, the type definitions made for it are taken back, and
// the error propagates.
void ReadArguments(TPackageWrapper& wrapper, TWrappedProcedure& procedure);

}  // namespace wrapsmith
