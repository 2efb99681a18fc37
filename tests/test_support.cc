#include "test_support.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "velmora-test-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
  path_ = pattern;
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

}  // namespace testing_support
