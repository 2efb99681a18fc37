#pragma once

#include <string>
#include <vector>

namespace wrapsmith {

class TWrapperOptions;

using Lines = std::vector<std::string>;

// The fixed pieces of a wrapper unit's text, each built on its own.

// The comment at the head of the unit, from its leading empty line to the empty line
// before "unit".
Lines UnitHeaderComment(const TWrapperOptions& options);
// "// contains wrapper class..." and, for several packages, the lines of their names.
Lines PackageListLines(const TWrapperOptions& options);
// The uses clause and the empty line after it.
Lines UsesClause(const TWrapperOptions& options);
// The Register procedure: its declaration lines and its body lines.
Lines RegisterDeclaration();
Lines RegisterBody(const TWrapperOptions& options);

// Joins lines with a carriage return and line feed after every line.
std::string JoinLines(const Lines& lines);

}  // namespace wrapsmith
