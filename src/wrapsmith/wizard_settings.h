#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rtl {
class TRegIniFile;
}

namespace wrapsmith {

class TWrapperOptions;

// The settings section of the package wizard.
inline constexpr const char* kSettingsSection = "Wrapsmith";
// Writes the generation choices after a successful run: AllPackages, then every option
// value, in the wizard's order. The directory history is written by the caller.
void WriteOptions(rtl::TRegIniFile& settings, const TWrapperOptions& options);

}  // namespace wrapsmith
