#pragma once

#include <string>

namespace bench {

// Writes a SQLite dictionary for the user BENCH with `subprograms` subprograms of
// about six argument rows each, in packages of 100, with the indexes the tools create.
// Returns the number of argument rows.
int WriteSyntheticDictionary(const std::string& path, int subprograms);

}  // namespace bench
