#pragma once

#include <string>

namespace rtl {
class Prompter;
class TRegIniFile;
}  // namespace rtl

namespace shiftwell {

// Asks the user to confirm what a run will do to the open project, unless they asked
// not to be asked for this situation: true means go ahead. The answer "Don't ask me this
// again" is kept per situation in `section` of the settings; without settings (nullptr)
// the question is always asked and nothing is kept.
bool ShowSaveWarning(const std::string& section, bool for_project, bool for_restore, rtl::Prompter& prompter,
                     rtl::TRegIniFile* settings);

}  // namespace shiftwell
