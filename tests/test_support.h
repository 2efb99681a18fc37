#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/process.h"
#include "platform/os/utf8_path.h"

namespace testing_support {

// A private folder for one test, removed with everything in it at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  // The path of `name` (UTF-8) below the folder.
  std::filesystem::path operator/(const std::string& name) const { return path_ / os::PathFromUtf8(name); }

 private:
  std::filesystem::path path_;
};

// The path as UTF-8 text with the system's separators, as the programs write paths.
std::string PathText(std::filesystem::path path);

// The path as UTF-8 text with "/" separators on every system, for names relative to a
// folder that tests compare with written ones ("Data/DataMod.pas").
std::string GenericPathText(const std::filesystem::path& path);

// Whether the two paths (UTF-8) name the same existing file: where the file system
// ignores letter case, a program may spell a name in another case than the disk does.
bool SameFile(const std::string& a, const std::string& b);

// The bundled sample dictionary script.
std::filesystem::path SampleDictionary();
std::filesystem::path FixturePath(const std::string& name);

// Everything below `folder`, hidden entries included: each file's relative path with its
// bytes, each folder's relative path with a trailing "/" and no bytes.
using TreeSnapshot = std::map<std::string, std::string>;
TreeSnapshot SnapshotTree(const std::filesystem::path& folder);

// Copies everything below `from` into the folder `to`, made when missing. (The C++
// library's recursive copy onto an existing folder fails with mingw's libstdc++ when both
// are on one drive: it takes them for the same file.)
void CopyTree(const std::filesystem::path& from, const std::filesystem::path& to);

void WriteTextFile(const std::filesystem::path& path, const std::string& bytes);
std::string ReadTextFile(const std::filesystem::path& path);

// Whether the file system keeps permission bits (rwx for owner, group and others) as
// they are set, so that a test may check them.
bool FilesKeepPermissionBits();

// Whether the test may make symbolic links: Windows gives that right only to some users
// (and wine not at all).
bool CanMakeSymbolicLinks();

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

// Makes `folder` the temporary root of the platform layer and of the programs started,
// for the life of the object: TEMP, and TMP, which Windows reads first.
class ScopedTempRoot {
 public:
  explicit ScopedTempRoot(const std::filesystem::path& folder);

 private:
  ScopedEnv temp_;
  ScopedEnv tmp_;
};

// Runs the program args[0] with `args` in `folder` (the test's own when empty) to its end:
// its output, errors and exit code, their lines ending in "\n" on every system (a
// Windows program's text ends its lines with "\r\n"). Raises when it cannot be started.
os::TProcessResult RunProgram(const std::vector<std::string>& args, const std::filesystem::path& folder = {});

// Whether git can be run (a Windows machine may not have it on the PATH).
bool GitAvailable();

// Applies the patch file to the tree in `folder` with `git apply`, which looks for no
// repository above `outside` (a folder of the test's own). Whether git took it.
bool GitApply(const std::filesystem::path& folder, const std::filesystem::path& patch,
              const std::filesystem::path& outside);

}  // namespace testing_support
