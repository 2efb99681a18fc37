#pragma once

#include <string>
#include <string_view>

namespace shiftwell {

// Unified diffs of a file's text before and after a migration, as `git apply` takes them.
// A line runs up to and including its '\n'; a '\r' before it belongs to the line, so
// CR LF files come back byte for byte. Output lines end with '\n'.

// The hunks of a unified diff of two texts ("@@ -a,b +c,d @@" lines and their bodies, `context` lines of context),
// empty when the texts are equal.
std::string UnifiedHunks(std::string_view before, std::string_view after, int context = 3);
// One file's section of a patch: "diff --git a/PATH b/PATH", "--- a/PATH", "+++ b/PATH", then the hunks; empty when
// the texts are equal. PATH uses '/' and is quoted as git quotes it when it holds unusual bytes.
std::string UnifiedFileDiff(const std::string& path, std::string_view before, std::string_view after);

}  // namespace shiftwell
