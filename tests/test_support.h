#pragma once

#include <filesystem>
#include <map>
#include <string>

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

}  // namespace testing_support
