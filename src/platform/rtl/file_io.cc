/*
 * File reading and writing that raises EFileError naming the file and the cause, with a failpoint
 * before each step that tests can make fail. Atomic replacement stages the bytes under a hidden
 * unique name beside the target, then renames that file over the target. TempFileGuard removes the
 * new file when a step throws before Commit. StageFile leaves the staged file to the caller, who
 * must then call CommitStagedFile or DiscardStagedFile. LinkFileAtomic stages a hard link in place
 * of a copy.
 */
#include "platform/rtl/file_io.h"

#include <optional>

#include "platform/os/file.h"
#include "platform/os/file_identity.h"
#include "platform/os/file_system.h"
#include "platform/rtl/failpoint.h"

namespace rtl {
namespace {

[[noreturn]] void Fail(const char* what, const std::filesystem::path& path, std::error_code error) {
  throw EFileError(std::string(what) + " '" + os::Utf8FromPath(path) + "': " + error.message());
}

[[noreturn]] void Fail(const char* what, const std::filesystem::path& path, std::errc error) {
  Fail(what, path, std::make_error_code(error));
}

// Removes the file being written unless the write completed.
class TempFileGuard {
 public:
  TempFileGuard(std::string path, os::TFile file) : path_(std::move(path)), file_(std::move(file)) {}
  // Runs also when WriteAll or Close throws, so no partly written file is left behind; close
  // errors are ignored here.
  ~TempFileGuard() {
    std::error_code ignored;
    file_.Close(ignored);
    if (!committed_) os::RemoveFile(path_);
  }
  TempFileGuard(const TempFileGuard&) = delete;
  TempFileGuard& operator=(const TempFileGuard&) = delete;
  os::TFile& File() { return file_; }
  void Commit() { committed_ = true; }

 private:
  std::string path_;
  os::TFile file_;
  bool committed_ = false;
};

void WriteAll(os::TFile& file, std::string_view bytes, const std::filesystem::path& path) {
  // The "write" failpoint fails as a full disk would.
  if (Failpoint("write")) Fail("Cannot write", path, std::errc::no_space_on_device);
  std::error_code ec;
  if (!file.WriteAll(bytes, ec)) Fail("Cannot write", path, ec);
}

void Close(os::TFile& file, const std::filesystem::path& path) {
  std::error_code ec;
  if (!file.Close(ec)) Fail("Cannot write", path, ec);
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// The stem of a temporary name beside `target`: ".NAME." in its folder, as UTF-8 text.
std::string HiddenStemBeside(const std::filesystem::path& target) {
  // Staying in the target's folder keeps the staged file on the target's file system, so the
  // rename can replace the target. "dir/out.txt" gives "dir/.out.txt." and a bare "out.txt" gives
  // "./.out.txt.".
  return os::Utf8FromPath(FolderOf(target) / os::PathFromUtf8("." + os::Utf8FromPath(target.filename()) + "."));
}

}  // namespace

void SyncFileSystem(const os::TPathArg& path) {
  if (Failpoint("sync")) Fail("Cannot flush to disk", path, std::errc::io_error);
  std::error_code ec;
  if (!os::FlushFileSystem(path, ec)) Fail("Cannot flush to disk", path, ec);
}

std::string ReadFileBytes(const os::TPathArg& path) {
  std::optional<std::string> bytes = ReadFileBytesIfExists(path);
  if (!bytes) Fail("Cannot open", path, std::errc::no_such_file_or_directory);
  return std::move(*bytes);
}

std::optional<std::string> ReadFileBytesIfExists(const os::TPathArg& path) {
  if (Failpoint("open")) Fail("Cannot open", path, std::errc::io_error);
  std::error_code ec;
  os::TFile file = os::TFile::OpenForReading(path, ec);
  // A missing file, or a path through something that is not a folder, counts as absent; every
  // other open error raises.
  if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) return std::nullopt;
  if (ec) Fail("Cannot open", path, ec);
  std::string bytes = file.ReadAll(ec);
  if (ec) Fail("Cannot read", path, ec);
  return bytes;
}

void WriteFileAtomic(const os::TPathArg& path, std::string_view bytes) {
  WriteFileAtomic(path, std::vector<std::string_view>{bytes});
}

void WriteFileAtomic(const os::TPathArg& path, const std::vector<std::string_view>& pieces) {
  CommitStagedFile(StageFile(path, pieces), path);
}

void WriteNewFile(const os::TPathArg& path, std::string_view bytes) {
  // Preset to io_error so that, when the "create" failpoint fires and CreateNew is never called,
  // the check below still raises.
  std::error_code ec = std::make_error_code(std::errc::io_error);
  os::TFile file = Failpoint("create") ? os::TFile() : os::TFile::CreateNew(path, ec);
  if (ec) Fail("Cannot create", path, ec);
  // CreateNew fails on an existing path before the guard is made, so the guard only ever removes a
  // file this call created.
  TempFileGuard guard(path.Text(), std::move(file));
  WriteAll(guard.File(), bytes, path);
  Close(guard.File(), path);
  guard.Commit();
}

std::string StageFile(const os::TPathArg& target, const std::vector<std::string_view>& pieces) {
  const std::filesystem::path folder = FolderOf(target);
  const std::string stem = HiddenStemBeside(target);
  std::string temp;
  std::error_code ec = std::make_error_code(std::errc::io_error);
  os::TFile file = Failpoint("create") ? os::TFile() : os::TFile::CreateUnique(stem, temp, ec);
  if (ec) Fail("Cannot create a file in", folder, ec);
  TempFileGuard guard(temp, std::move(file));
  for (std::string_view piece : pieces) WriteAll(guard.File(), piece, target);
  // No fsync: the rename already guarantees that readers see the old file or the whole
  // new one, and syncing large files would cost more than producing them.
  Close(guard.File(), target);
  // The staged file takes the target's permission bits before the rename. A failure here raises,
  // and the guard removes the staged file.
  if (!os::CopyPermissions(target, temp)) Fail("Cannot write", target, std::errc::operation_not_permitted);
  guard.Commit();
  return temp;
}

void CommitStagedFile(const std::string& staged, const os::TPathArg& target) {
  std::error_code ec = std::make_error_code(std::errc::io_error);
  // When the "rename" failpoint fires, ReplaceByRename is not called and ec keeps its preset
  // io_error for the message. Either way, the staged file is removed before raising.
  if (Failpoint("rename") || !os::ReplaceByRename(staged, target, ec)) {
    os::RemoveFile(staged);
    Fail("Cannot replace", target, ec);
  }
}

void DiscardStagedFile(const std::string& staged) { os::RemoveFile(staged); }

bool PrepareForRename(const os::TPathArg& source, const os::TPathArg& target) {
  std::error_code ec;
  const auto from = os::FactsOf(source, os::Links::kFollow, ec);
  if (!from) return false;
  auto to = os::FactsOf(target, os::Links::kFollow, ec);
  // A target that does not exist yet is judged by the volume of its folder.
  if (!to) to = os::FactsOf(FolderOf(target), os::Links::kFollow, ec);
  if (!to || from->identity.volume != to->identity.volume) return false;
  return os::CopyPermissions(target, source);
}

bool LinkFileAtomic(const os::TPathArg& from, const os::TPathArg& to, std::string_view bytes) {
  std::error_code ec;
  const auto facts = os::FactsOf(from, os::Links::kNoFollow, ec);
  // The source is looked at without following links, so a symbolic link is refused. Only the size
  // of the file, not its contents, is checked against `bytes`.
  if (!facts || facts->kind != os::FileKind::kFile || facts->link_count != 1 || facts->size != bytes.size()) {
    return false;
  }
  const std::string stem = HiddenStemBeside(to);
  // A name already taken moves on to the next suffix; after 100 taken names the call gives up and
  // returns false.
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    const std::string staged = stem + os::UniqueSuffix(attempt);
    if (!os::MakeHardLink(from, staged, ec)) {
      if (ec == std::errc::file_exists) continue;
      return false;  // another file system, or one without links: the caller copies
    }
    CommitStagedFile(staged, to);
    return true;
  }
  return false;
}

void CopyFileAtomic(const os::TPathArg& from, const os::TPathArg& to) {
  if (Failpoint("copy")) Fail("Cannot copy to", to, std::errc::io_error);
  // The whole file is read into memory before the atomic write.
  WriteFileAtomic(to, ReadFileBytes(from));
}

}  // namespace rtl
