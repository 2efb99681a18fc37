/*
 * Keeps a process-wide nesting count for the wait cursor and calls the installed handler only when
 * the count leaves or returns zero; help and database-tool queries do nothing here.
 */
#include "platform/strand/strand.h"

#include <utility>

namespace strand {
namespace {

int g_wait_depth = 0;

std::function<void(bool)>& WaitHandler() {
  static std::function<void(bool)> handler;
  return handler;
}

}  // namespace

// Drops each lone "&" and keeps one of a doubled pair: "Save && &Exit" gives "Save & Exit", and a
// trailing "&" vanishes.
std::string RemoveAmpersands(std::string_view caption) {
  std::string out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] != '&') {
      out += caption[i];
    } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
      out += '&';
      ++i;
    }
  }
  return out;
}

void StartWait() {
  if (g_wait_depth++ == 0 && WaitHandler()) WaitHandler()(true);
}

void StopWait() {
  // An unmatched StopWait is ignored, so the count never goes below zero.
  if (g_wait_depth == 0) return;
  if (--g_wait_depth == 0 && WaitHandler()) WaitHandler()(false);
}

int WaitDepth() { return g_wait_depth; }

void SetWaitCursorHandler(std::function<void(bool)> handler) { WaitHandler() = std::move(handler); }

void ShowHelp(std::string_view, std::string_view) {}

bool DBToolsAvailable() { return false; }

}  // namespace strand
