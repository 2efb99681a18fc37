/*
 * Turns the generation driver's callbacks into output on the error stream. Read errors and
 * warnings become prefixed lines, and each one clears the progress line first. Progress updates
 * are wired only when the progress line is enabled; otherwise OnProgress is left unset.
 */
#include "cli/wrapsmith_report.h"

#include <ostream>

#include "wrapsmith/package_model.h"

namespace cli {
namespace {

// PACKAGE.SUB, or PACKAGE.SUB:2 for an overload.
std::string SubprogramName(const wrapsmith::TWrappedProcedure& procedure) {
  std::string name = procedure.Collection->Package->Name + "." + procedure.ProcName;
  // Overload 0 gives PKG.SUB and overload 2 gives PKG.SUB:2, the same overload form --package
  // accepts.
  if (procedure.OverloadNo > 0) name += ":" + std::to_string(procedure.OverloadNo);
  return name;
}

}  // namespace

TerminalReport::TerminalReport(std::ostream& err, bool show_progress) : err_(err), progress_(err, show_progress) {}

TerminalReport::~TerminalReport() = default;

wrapsmith::GenerationCallbacks TerminalReport::Callbacks() {
  wrapsmith::GenerationCallbacks callbacks;
  callbacks.OnReadError = [this](const wrapsmith::TWrappedProcedure& procedure, const std::string& message) {
    ShowLine(SubprogramName(procedure) + " left out: " + message);
  };
  callbacks.OnWarning = [this](const std::string& message) { ShowLine("warning: " + message); };
  if (progress_.Enabled()) {
    callbacks.OnProgress = [this](const wrapsmith::TWrappedProcedure& procedure, std::size_t index, std::size_t count) {
      ShowProgress(procedure, index, count);
    };
  }
  return callbacks;
}

void TerminalReport::ShowProgress(const wrapsmith::TWrappedProcedure& procedure, std::size_t index, std::size_t count) {
  progress_.Show(index, count, SubprogramName(procedure));
}

void TerminalReport::ShowLine(const std::string& text) {
  // Clearing first keeps a message from being written onto the end of the progress line.
  progress_.Clear();
  err_ << "wrapsmith: " << text << "\n";
}

}  // namespace cli
