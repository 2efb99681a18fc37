// Runs of the shiftwell command killed (SIGKILL) at points spread over the whole run, and
// what the user's files look like afterwards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/os/process.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadTextFile;
using testing_support::TempDir;
using Files = std::map<std::string, std::string>;
using testing_support::PathText;

// Runs shiftwell with the arguments; with `kill_at` > 0 the process kills itself at that
// file operation. Returns its exit code.
int RunShiftwell(const std::vector<std::string>& args, long kill_at, const std::string& count_file = "") {
  os::TProcessSetup setup;
  if (kill_at > 0) setup.environment["VELMORA_KILL_AT"] = std::to_string(kill_at);
  if (!count_file.empty()) setup.environment["VELMORA_KILL_COUNT"] = count_file;
  std::vector<std::string> command{SHIFTWELL_BINARY};
  command.insert(command.end(), args.begin(), args.end());
  return os::RunAndCapture(command, setup).exit_code;
}

bool Killed(int exit_code) { return exit_code == os::kKilledExitCode; }
bool Succeeded(int exit_code) { return exit_code == 0; }

// Every file of the project outside the backup folder, with its bytes.
Files ProjectFiles(const fs::path& project) {
  Files files;
  for (const auto& entry : fs::recursive_directory_iterator(project)) {
    const std::string rel = testing_support::GenericPathText(fs::relative(entry.path(), project));
    if (entry.is_regular_file() && rel.rfind("RBackup", 0) != 0) files[rel] = ReadTextFile(entry.path());
  }
  return files;
}

// What a run may add beside the user's files.
bool RunsOwnFile(const std::string& rel) { return rel == "Wiz_Log.txt"; }

class InterruptionTest : public testing::Test {
 protected:
  void SetUp() override {
    testing_support::CopyTree(Sample(), reference.path());
    original = ProjectFiles(reference.path());
    ASSERT_TRUE(Succeeded(RunShiftwell(ReplaceArgs(reference.path()), 0, PathText(temp / "count"))));
    replace_points = std::stol(ReadTextFile(temp / "count"));
    converted = ProjectFiles(reference.path());
    ASSERT_TRUE(Succeeded(RunShiftwell(RestoreArgs(reference.path()), 0, PathText(temp / "count"))));
    restore_points = std::stol(ReadTextFile(temp / "count"));
    ASSERT_GT(replace_points, 10);
    ASSERT_GT(restore_points, 3);
  }

  static fs::path Sample() { return fs::path(VELMORA_SOURCE_DIR) / "samples/bde_project"; }
  static std::vector<std::string> ReplaceArgs(const fs::path& project) {
    return {"replace", "--folder", PathText(project), "--subdirs"};
  }
  static std::vector<std::string> RestoreArgs(const fs::path& project) {
    return {"restore", PathText(project / "RBackup/RExpert.reu")};
  }

  // Each user file is the original or the converted one, and nothing else lies beside them.
  void ExpectOriginalOrConverted(const fs::path& project) {
    for (const auto& [rel, bytes] : ProjectFiles(project)) {
      if (RunsOwnFile(rel)) continue;
      ASSERT_TRUE(original.count(rel)) << "left beside the user's files: " << rel;
      EXPECT_TRUE(bytes == original.at(rel) || bytes == converted.at(rel)) << rel << " is neither";
    }
    for (const auto& [rel, bytes] : original) EXPECT_TRUE(fs::exists(project / rel)) << rel << " is gone";
  }

  // Whether any user file is the converted one.
  bool AnyConverted(const fs::path& project) {
    for (const auto& [rel, bytes] : original) {
      if (bytes != converted.at(rel) && ReadTextFile(project / rel) == converted.at(rel)) return true;
    }
    return false;
  }

  void ExpectRestoredToOriginal(const fs::path& project) {
    ASSERT_TRUE(Succeeded(RunShiftwell(RestoreArgs(project), 0)));
    for (const auto& [rel, bytes] : original) EXPECT_EQ(ReadTextFile(project / rel), bytes) << rel;
  }

  TempDir temp, reference;
  const testing_support::ScopedTempRoot temp_root{temp.path()};
  Files original, converted;
  long replace_points = 0, restore_points = 0;
  std::mt19937 random{20140};
};

// Replace runs killed anywhere: no file is half written, and whatever was replaced is
// listed in the undo file, from which a restore brings every original back.
TEST_F(InterruptionTest, KilledReplaceLosesNoFile) {
  std::uniform_int_distribution<long> point(1, replace_points);
  for (int trial = 0; trial < 200; ++trial) {
    const long at = point(random);
    SCOPED_TRACE("killed at file operation " + std::to_string(at) + " of " + std::to_string(replace_points));
    TempDir project;
    testing_support::CopyTree(Sample(), project.path());
    ASSERT_TRUE(Killed(RunShiftwell(ReplaceArgs(project.path()), at)));
    ExpectOriginalOrConverted(project.path());
    if (AnyConverted(project.path())) ExpectRestoredToOriginal(project.path());
    if (HasFailure()) return;
  }
}

// Restore runs killed anywhere: each file is the converted or the original one, and a
// second restore finishes the work.
TEST_F(InterruptionTest, KilledRestoreLosesNoFile) {
  std::uniform_int_distribution<long> point(1, restore_points);
  for (int trial = 0; trial < 200; ++trial) {
    const long at = point(random);
    SCOPED_TRACE("killed at file operation " + std::to_string(at) + " of " + std::to_string(restore_points));
    TempDir project;
    testing_support::CopyTree(Sample(), project.path());
    ASSERT_TRUE(Succeeded(RunShiftwell(ReplaceArgs(project.path()), 0)));
    ASSERT_TRUE(Killed(RunShiftwell(RestoreArgs(project.path()), at)));
    ExpectOriginalOrConverted(project.path());
    ExpectRestoredToOriginal(project.path());
    if (HasFailure()) return;
  }
}

}  // namespace
