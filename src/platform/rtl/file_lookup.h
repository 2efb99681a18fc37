#pragma once

#include <string>

#include "platform/rtl/ansi_code_page.h"

namespace rtl {

// The file that a path named in a project's text stands for. The text is in the
// project's ANSI code page and was written for a file system that ignores letter case;
// the names on disk are UTF-8 (as a checkout holds them). Each part of the path is
// looked up as its own bytes, then without regard to case, then decoded through the
// code page as UTF-8, then that without regard to case; the first name found is used.
// Parts that match nothing are kept as written. Paths are split by the system's rules
// (on Windows at backslashes and slashes, after a drive or UNC root); there the file
// system ignores case itself, so the name as written is mostly found at once, and the
// name is then taken in the spelling the disk has.
std::string FindNamedFile(const std::string& path, const AnsiCodePage& code_page);

}  // namespace rtl
