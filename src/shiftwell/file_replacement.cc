/*
 * Replaces files in two passes. First each source is made ready beside its target: a prepared
 * temporary source stays in place, any other is copied. Then each is committed over its target. A
 * first-pass failure returns one message; second-pass failures are all collected.
 */
#include "shiftwell/file_replacement.h"

#include "platform/rtl/file_io.h"

namespace shiftwell {

std::vector<std::string> ReplaceFiles(const std::vector<Replacement>& replacements, bool sources_are_temporary) {
  std::vector<std::string> staged;
  std::vector<bool> copied;
  try {
    for (const Replacement& r : replacements) {
      if (sources_are_temporary && rtl::PrepareForRename(r.source, r.target)) {
        staged.push_back(r.source);
        copied.push_back(false);
      } else {
        staged.push_back(rtl::StageFile(r.target, {rtl::ReadFileBytes(r.source)}));
        copied.push_back(true);
      }
    }
  } catch (const rtl::EFileError& e) {
    for (std::size_t i = 0; i < staged.size(); ++i) {
      // Only copies are discarded; prepared sources stay.
      if (copied[i]) rtl::DiscardStagedFile(staged[i]);
    }
    return {e.what()};
  }
  std::vector<std::string> failures;
  for (std::size_t i = 0; i < staged.size(); ++i) {
    try {
      rtl::CommitStagedFile(staged[i], replacements[i].target);
    } catch (const rtl::EFileError& e) {
      failures.push_back(e.what());
    }
  }
  return failures;
}

}  // namespace shiftwell
