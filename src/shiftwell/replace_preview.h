#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/ansi_code_page.h"
#include "shiftwell/form_rewriter.h"

namespace shiftwell {

// The part of a dry run's preview for one file that the run would change, `path` being
// relative to the scanned folder: a unified diff that `git apply` takes for a text file;
// for a binary form, the diff of the designer's text before and after, each line behind
// "# " so that it is no part of the patch.
std::string PreviewOfFile(const std::string& path, std::string_view before, std::string_view after,
                          const rtl::AnsiCodePage& code_page);

// The dropped-property report that follows the patch: one line per property, then the
// count; empty when nothing was dropped.
std::string DroppedPropertiesReport(const std::vector<TDroppedProperty>& dropped);

}  // namespace shiftwell
