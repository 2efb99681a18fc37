#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace strand {

// The caption without its "&" accelerator marks; "&&" stands for a literal "&".
std::string RemoveAmpersands(std::string_view caption);

// Shows the wait cursor; calls nest, and StopWait restores the cursor that was shown
// before the matching StartWait. Outside a GUI nothing is shown.
void StartWait();
void StopWait();
int WaitDepth();
// A GUI installs this to change the cursor: called with true when the first StartWait
// begins waiting and with false when the last StopWait ends it.
void SetWaitCursorHandler(std::function<void(bool waiting)> handler);

// Keeps the wait cursor up for a scope.
class WaitCursor {
 public:
  WaitCursor() { StartWait(); }
  ~WaitCursor() { StopWait(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// Shows a help topic; there is no help viewer here, so nothing is shown.
void ShowHelp(std::string_view collection, std::string_view topic);

// Whether the maker's database tools are installed; never on this platform.
bool DBToolsAvailable();

}  // namespace strand
