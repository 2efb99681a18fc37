#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/fuzz_entries.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// Inputs that once broke a reader, kept by target name; each is fed through the fuzz
// target's own entry, which ends the process on any fault.
fs::path RegressionRoot() { return fs::path(VELMORA_FIXTURES_DIR) / "fuzz-regressions"; }

TEST(FuzzRegressionTest, KeptInputsAreReadWithoutFault) {
  for (const auto& folder : fs::directory_iterator(RegressionRoot())) {
    if (!folder.is_directory()) continue;
    const std::string name = folder.path().filename().string();
    const fuzz::Target* target = fuzz::FindTarget(name);
    ASSERT_NE(target, nullptr) << "no fuzz target named " << name;
    for (const auto& file : fs::directory_iterator(folder.path())) {
      SCOPED_TRACE(file.path().string());
      target->entry(testing_support::ReadTextFile(file.path()));
    }
  }
}

}  // namespace
