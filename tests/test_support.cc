/*
 * Shared test helpers: a private temporary folder that removes itself, path text in native and "/"
 * form, reading, writing, copying and snapshotting file trees, probes of what the file system
 * allows, scoped environment variables, and running programs or `git apply` with their output
 * normalized. TempDir, ScopedEnv and ScopedTempRoot do their setup in the constructor and undo it
 * in the destructor, so each must outlive whatever uses its folder or variable. Each probe runs
 * once per process and keeps its answer in a function-local static.
 */
#include "test_support.h"

#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "platform/os/environment.h"
#include "platform/os/file_identity.h"

namespace testing_support {

// A new folder of a name no other test or run has taken: create_directory makes only
// a folder that was not there.
TempDir::TempDir() {
  // One generator for the whole process, seeded once, so successive TempDirs draw different names;
  // the process id in the stem keeps parallel test processes apart.
  static std::mt19937_64 random{std::random_device{}()};
  const std::filesystem::path root = std::filesystem::temp_directory_path();
  const std::string stem = "velmora-test-" + std::to_string(os::CurrentProcessId()) + "-";
  // create_directory returns false when the name is taken, so a clash just draws another number;
  // only after 100 clashes does the constructor throw.
  for (int attempt = 0; attempt < 100; ++attempt) {
    path_ = root / (stem + std::to_string(random() % 1000000000));
    if (std::filesystem::create_directory(path_)) {
      // The default replace option sets exactly owner read, write and execute, whatever bits the
      // process umask gave.
      std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
      return;
    }
  }
  throw std::runtime_error("cannot create a temporary folder in " + os::Utf8FromPath(root));
}

TempDir::~TempDir() {
  // The error-code overload of remove_all does not throw, which a destructor needs; a folder that
  // cannot be removed is left behind without a report.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

// The path is taken by value so make_preferred can change its separators in place, e.g. "a/b"
// becomes "a\b" on Windows and stays "a/b" elsewhere.
std::string PathText(std::filesystem::path path) { return os::Utf8FromPath(path.make_preferred()); }

std::string GenericPathText(const std::filesystem::path& path) {
  const std::u8string text = path.generic_u8string();
  return std::string(text.begin(), text.end());
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  const auto first = os::FactsOf(os::PathFromUtf8(a), os::Links::kFollow, ec);
  const auto second = os::FactsOf(os::PathFromUtf8(b), os::Links::kFollow, ec);
  // Both paths must exist, since FactsOf gives no value otherwise, and must have equal identity
  // with links followed; so a link and its target compare equal.
  return first && second && first->identity == second->identity;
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
    const std::string rel = GenericPathText(std::filesystem::relative(entry.path(), folder));
    if (entry.is_directory()) {
      // The trailing "/" keeps empty folders in the snapshot; the sorted map makes two snapshots
      // compare equal whatever order the iterator visits entries in.
      tree[rel + "/"] = "";
    } else {
      tree[rel] = ReadTextFile(entry.path());
    }
  }
  return tree;
}

void CopyTree(const std::filesystem::path& from, const std::filesystem::path& to) {
  // The root is made first so an empty source still yields the folder; the iterator visits a
  // folder before its contents, so targets' parents exist by the time copy_file runs.
  std::filesystem::create_directories(to);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(from)) {
    const std::filesystem::path target = to / std::filesystem::relative(entry.path(), from);
    if (entry.is_directory()) {
      std::filesystem::create_directories(target);
    } else {
      std::filesystem::copy_file(entry.path(), target, std::filesystem::copy_options::overwrite_existing);
    }
  }
}

void WriteTextFile(const std::filesystem::path& path, const std::string& bytes) {
  // Binary mode writes "\n" as it is on Windows instead of turning it into CR LF.
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string ReadTextFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream buffer;
  // A file that cannot be opened gives an empty string, not an error.
  buffer << in.rdbuf();
  return buffer.str();
}

bool FilesKeepPermissionBits() {
  // Computed once: a throwaway file gets owner read plus group write, and the answer is whether
  // reading the bits back gives exactly that pair.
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

bool CanMakeSymbolicLinks() {
  static const bool can = [] {
    const TempDir dir;
    std::error_code ec;
    std::filesystem::create_directory_symlink(dir.path(), dir / "link", ec);
    return !ec;
  }();
  return can;
}

std::filesystem::perms PermissionBits(const std::filesystem::path& path) {
  // Masking with perms::all drops set-uid, set-gid and sticky, leaving only the nine rwx bits.
  return std::filesystem::status(path).permissions() & std::filesystem::perms::all;
}

// saved_ is read before the body changes the variable, so the destructor can restore an unset
// variable as unset rather than as empty.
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

ScopedTempRoot::ScopedTempRoot(const std::filesystem::path& folder)
    : temp_("TEMP", PathText(folder)), tmp_("TMP", PathText(folder)) {}

namespace {

std::string WithPlainLineEnds(const std::string& text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A CR is dropped only when an LF follows it: "a\r\nb\r" becomes "a\nb\r".
    if (text[i] != '\r' || i + 1 == text.size() || text[i + 1] != '\n') plain += text[i];
  }
  return plain;
}

}  // namespace

os::TProcessResult RunProgram(const std::vector<std::string>& args, const std::filesystem::path& folder) {
  os::TProcessResult result = os::RunAndCapture(args, {{}, os::Utf8FromPath(folder)});
  result.output = WithPlainLineEnds(result.output);
  result.errors = WithPlainLineEnds(result.errors);
  return result;
}

bool GitAvailable() { return !os::FindProgramFolder("git", {}).empty(); }

bool GitApply(const std::filesystem::path& folder, const std::filesystem::path& patch,
              const std::filesystem::path& outside) {
  // GIT_CEILING_DIRECTORIES stops git's upward search for a repository at `outside`, so a
  // repository enclosing the temporary folder plays no part.
  const os::TProcessSetup setup{{{"GIT_CEILING_DIRECTORIES", os::Utf8FromPath(outside)}}, os::Utf8FromPath(folder)};
  const os::TProcessResult git =
      os::RunAndCapture({"git", "apply", "--whitespace=nowarn", os::Utf8FromPath(patch)}, setup);
  // git's messages go to stderr so a failed apply shows its reason in the test log.
  std::cerr << git.errors;
  return git.exit_code == 0;
}

}  // namespace testing_support
