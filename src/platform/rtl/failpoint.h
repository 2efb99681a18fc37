#pragma once

#include <string_view>

namespace rtl {

// Named points where file operations can be made to fail, so that tests can check that
// a run which fails at any step loses nothing. Disarmed, a point costs one comparison.

// Whether the operation at this point should fail now (and count the call).
// For interruption tests, every point also counts towards VELMORA_KILL_AT=N from the
// environment: the Nth point passed kills the process (SIGKILL), as if it were stopped from
// outside right before that operation. VELMORA_KILL_COUNT=FILE writes the number of points
// passed to FILE when the process exits.
bool Failpoint(std::string_view name);

// Makes the `nth` call (counting from 1) of the named point fail; nth 0 disarms it.
void ArmFailpoint(std::string_view name, int nth);
void DisarmFailpoints();
// How often the named point was passed since it was armed.
int FailpointHits(std::string_view name);

}  // namespace rtl
