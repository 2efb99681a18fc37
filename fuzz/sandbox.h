#pragma once

#include <filesystem>

namespace fuzz {

// A private folder of this process for the files a target reads and writes; emptied
// before each input.
std::filesystem::path FreshSandbox();

}  // namespace fuzz
