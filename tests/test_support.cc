#include "test_support.h"

#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "platform/os/environment.h"

namespace testing_support {

// A new folder of a name no other test or run has taken: create_directory makes only
// a folder that was not there.
TempDir::TempDir() {
  static std::mt19937_64 random{std::random_device{}()};
  const std::filesystem::path root = std::filesystem::temp_directory_path();
  const std::string stem = "velmora-test-" + std::to_string(os::CurrentProcessId()) + "-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    path_ = root / (stem + std::to_string(random() % 1000000000));
    if (std::filesystem::create_directory(path_)) {
      std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
      return;
    }
  }
  throw std::runtime_error("cannot create a temporary folder in " + root.string());
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path SampleDictionary() {
  return std::filesystem::path(VELMORA_SOURCE_DIR) / "samples" / "dictionary" / "sample_dictionary.sql";
}

std::filesystem::path FixturePath(const std::string& name) {
  return std::filesystem::path(VELMORA_FIXTURES_DIR) / name;
}

TreeSnapshot SnapshotTree(const std::filesystem::path& folder) {
  TreeSnapshot tree;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string rel = std::filesystem::relative(entry.path(), folder).generic_string();
    if (entry.is_directory()) {
      tree[rel + "/"] = "";
    } else {
      tree[rel] = ReadTextFile(entry.path());
    }
  }
  return tree;
}

void WriteTextFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string ReadTextFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

bool FilesKeepPermissionBits() {
  static const bool keep = [] {
    const TempDir dir;
    const std::filesystem::path probe = dir / "probe";
    WriteTextFile(probe, "");
    const auto bits = std::filesystem::perms::owner_read | std::filesystem::perms::group_write;
    std::filesystem::permissions(probe, bits);
    return PermissionBits(probe) == bits;
  }();
  return keep;
}

std::filesystem::perms PermissionBits(const std::filesystem::path& path) {
  return std::filesystem::status(path).permissions() & std::filesystem::perms::all;
}

ScopedEnv::ScopedEnv(std::string name, const std::optional<std::string>& value)
    : name_(std::move(name)), saved_(os::GetEnv(name_)) {
  if (value) {
    os::SetEnv(name_, *value);
  } else {
    os::UnsetEnv(name_);
  }
}

ScopedEnv::~ScopedEnv() {
  if (saved_) {
    os::SetEnv(name_, *saved_);
  } else {
    os::UnsetEnv(name_);
  }
}

os::TProcessResult RunProgram(const std::vector<std::string>& args, const std::filesystem::path& folder) {
  return os::RunAndCapture(args, {{}, folder.string()});
}

bool GitApply(const std::filesystem::path& folder, const std::filesystem::path& patch,
              const std::filesystem::path& outside) {
  const os::TProcessSetup setup{{{"GIT_CEILING_DIRECTORIES", outside.string()}}, folder.string()};
  const os::TProcessResult git = os::RunAndCapture({"git", "apply", "--whitespace=nowarn", patch.string()}, setup);
  std::cerr << git.errors;
  return git.exit_code == 0;
}

}  // namespace testing_support
