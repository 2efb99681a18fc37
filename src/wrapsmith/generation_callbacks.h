#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace wrapsmith {

class TWrappedProcedure;

// What a generation run tells its caller while it goes on; any of them may be empty.
struct GenerationCallbacks {
  // Before each subprogram is read: its position in the run and the run's count.
  std::function<void(const TWrappedProcedure&, std::size_t index, std::size_t count)> OnProgress;
  // A subprogram whose arguments cannot be read; it is left out and the run goes on.
  std::function<void(const TWrappedProcedure&, const std::string& message)> OnReadError;
  // A resource file that the resource compiler did not produce.
  std::function<void(const std::string& message)> OnWarning;
};

}  // namespace wrapsmith
