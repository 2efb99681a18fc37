#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/process.h"

namespace testing_support {

// A private folder for one test, removed with everything in it at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// The bundled sample dictionary script.
std::filesystem::path SampleDictionary();
std::filesystem::path FixturePath(const std::string& name);

// Everything below `folder`, hidden entries included: each file's relative path with its
// bytes, each folder's relative path with a trailing "/" and no bytes.
using TreeSnapshot = std::map<std::string, std::string>;
TreeSnapshot SnapshotTree(const std::filesystem::path& folder);

void WriteTextFile(const std::filesystem::path& path, const std::string& bytes);
std::string ReadTextFile(const std::filesystem::path& path);

// Whether the file system keeps permission bits (rwx for owner, group and others) as
// they are set, so that a test may check them.
bool FilesKeepPermissionBits();

// The permission bits of the file at `path`.
std::filesystem::perms PermissionBits(const std::filesystem::path& path);

// Sets an environment variable, or removes it when `value` is std::nullopt, for the life
// of the object; then gives it back the value it had.
class ScopedEnv {
 public:
  ScopedEnv(std::string name, const std::optional<std::string>& value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> saved_;
};

// Runs the program args[0] with `args` in `folder` (the test's own when empty) to its end:
// its output, errors and exit code. Raises when it cannot be started.
os::TProcessResult RunProgram(const std::vector<std::string>& args, const std::filesystem::path& folder = {});

// Applies the patch file to the tree in `folder` with `git apply`, which looks for no
// repository above `outside` (a folder of the test's own). Whether git took it.
bool GitApply(const std::filesystem::path& folder, const std::filesystem::path& patch,
              const std::filesystem::path& outside);

}  // namespace testing_support
