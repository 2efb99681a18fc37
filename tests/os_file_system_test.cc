/*
 * Checks the platform file layer against real files in a fresh temporary folder per test: listing
 * and link handling, identity facts, hard links and rename-over, exclusive and uniquely numbered
 * file creation, and private numbered temporary folders. Each test builds its own tree with
 * std::filesystem or the test helpers, calls the os functions, and compares their results with the
 * std::error_code they set. Tests that need symbolic links or permission bits first ask the
 * helpers whether the platform has them, then skip the test or use a weaker check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/os/file.h"
#include "platform/os/file_identity.h"
#include "platform/os/file_system.h"
#include "platform/os/temp_folder.h"
#include "test_support.h"

using testing_support::PathText;
using testing_support::ReadTextFile;
using testing_support::TempDir;
using testing_support::WriteTextFile;

namespace {

// Looks an entry up by exact name and returns its kind, or kMissing when the name is not listed,
// so an absent entry and an entry of the wrong kind give different results.
os::FileKind KindListed(const std::vector<os::TFolderEntry>& entries, const std::string& name) {
  const auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.name == name; });
  return it == entries.end() ? os::FileKind::kMissing : it->kind;
}

TEST(OsFileSystem, ListingGivesEachEntryItsOwnKind) {
  TempDir dir;
  std::filesystem::create_directory(dir / "sub");
  WriteTextFile(dir / "a.pas", "x");
  std::error_code ec;
  // ListFolder reports failure through ec rather than by throwing, so every call is followed by a
  // check of ec.
  const auto entries = os::ListFolder(dir.path(), ec);
  ASSERT_FALSE(ec);
  EXPECT_EQ(entries.size(), 2u);  // no "." or ".."
  EXPECT_EQ(KindListed(entries, "sub"), os::FileKind::kFolder);
  EXPECT_EQ(KindListed(entries, "a.pas"), os::FileKind::kFile);
  // The result is ignored here; only the error set for a folder that does not exist is checked.
  os::ListFolder(dir / "missing", ec);
  EXPECT_EQ(ec, std::errc::no_such_file_or_directory);
}

TEST(OsFileSystem, LinksAreListedAsLinksAndFollowedOnlyWhenAsked) {
  if (!testing_support::CanMakeSymbolicLinks()) GTEST_SKIP() << "symbolic links cannot be made here";
  TempDir dir;
  std::filesystem::create_directory(dir / "sub");
  std::filesystem::create_directory_symlink(dir / "sub", dir / "link");
  // The target 'gone' is never created, so this link dangles from the start.
  std::filesystem::create_symlink(dir / "gone", dir / "dangling");
  std::error_code ec;
  const auto entries = os::ListFolder(dir.path(), ec);
  ASSERT_FALSE(ec);
  // Three entries: the folder, the folder link and the dangling link, so a link is listed even
  // when its target is missing.
  EXPECT_EQ(entries.size(), 3u);
  EXPECT_EQ(KindListed(entries, "link"), os::FileKind::kLink);
  // KindOf follows links unless told otherwise: a link to a folder reads as a folder and a
  // dangling link as missing, and only kNoFollow reports the link itself.
  EXPECT_EQ(os::KindOf(dir / "link"), os::FileKind::kFolder);
  EXPECT_EQ(os::KindOf(dir / "dangling"), os::FileKind::kMissing);
  EXPECT_EQ(os::KindOf(dir / "dangling", os::Links::kNoFollow), os::FileKind::kLink);
}

TEST(OsFileSystem, FolderIdentityIsTheSameThroughALink) {
  TempDir dir;
  std::filesystem::create_directory(dir / "sub");
  // Without symbolic links the same folder is reached through a second spelling, sub/., so the
  // identity comparison still runs.
  const bool linked = testing_support::CanMakeSymbolicLinks();
  if (linked) std::filesystem::create_directory_symlink(dir / "sub", dir / "link");
  std::error_code ec;
  const auto sub = os::FactsOf(dir / "sub", os::Links::kFollow, ec);
  const auto again = os::FactsOf(linked ? dir / "link" : dir / "sub" / ".", os::Links::kFollow, ec);
  const auto root = os::FactsOf(dir.path(), os::Links::kFollow, ec);
  // The three calls share one ec, so success is judged from each returned value rather than from
  // ec.
  ASSERT_TRUE(sub && again && root);
  EXPECT_EQ(sub->identity, again->identity);
  EXPECT_FALSE(sub->identity == root->identity);
  // sub lies inside dir, so the two have different identities but the same volume.
  EXPECT_EQ(sub->identity.volume, root->identity.volume);
  EXPECT_FALSE(os::FactsOf(dir / "missing", os::Links::kFollow, ec));
  EXPECT_EQ(ec, std::errc::no_such_file_or_directory);
}

TEST(OsFileSystem, HardLinkCountsNamesAndRefusesATakenName) {
  TempDir dir;
  WriteTextFile(dir / "a", "bytes");
  WriteTextFile(dir / "taken", "other");
  std::error_code ec;
  EXPECT_TRUE(os::MakeHardLink(dir / "a", dir / "b", ec));
  // A taken target name makes MakeHardLink return false with file_exists rather than replace the
  // file.
  EXPECT_FALSE(os::MakeHardLink(dir / "a", dir / "taken", ec));
  EXPECT_EQ(ec, std::errc::file_exists);
  const auto facts = os::FactsOf(dir / "b", os::Links::kNoFollow, ec);
  ASSERT_TRUE(facts);
  // b is a second name for the data of a: two links and the five bytes of "bytes".
  EXPECT_EQ(facts->link_count, 2u);
  EXPECT_EQ(facts->size, 5u);
  // ReplaceByRename moves b over the existing 'taken', which afterwards holds the contents of a.
  EXPECT_TRUE(os::ReplaceByRename(dir / "b", dir / "taken", ec));
  EXPECT_EQ(ReadTextFile(dir / "taken"), "bytes");
}

TEST(OsFile, CreateNewRefusesAnExistingFileAndCreateUniqueTakesTheNextName) {
  TempDir dir;
  std::error_code ec;
  os::TFile file = os::TFile::CreateNew(dir / "new", ec);
  ASSERT_TRUE(file.IsOpen());
  EXPECT_TRUE(file.WriteAll("abc", ec));
  EXPECT_TRUE(file.Close(ec));
  // A second CreateNew on the same path fails with file_exists rather than truncating the file
  // written above.
  EXPECT_FALSE(os::TFile::CreateNew(dir / "new", ec).IsOpen());
  EXPECT_EQ(ec, std::errc::file_exists);
  // The stem ends in a dot and UniqueSuffix(n) is appended to it; the name for suffix 0 is taken
  // first, so CreateUnique must move on to suffix 1 and report the name it used in 'created'.
  const std::string stem = PathText(dir / "new.");
  WriteTextFile(stem + os::UniqueSuffix(0), "taken");
  std::string created;
  EXPECT_TRUE(os::TFile::CreateUnique(stem, created, ec).IsOpen());
  EXPECT_EQ(created, stem + os::UniqueSuffix(1));
  os::TFile reader = os::TFile::OpenForReading(dir / "new", ec);
  EXPECT_EQ(reader.ReadAll(ec), "abc");
  os::TFile folder = os::TFile::OpenForReading(dir.path(), ec);  // Windows refuses a folder here already
  // On other systems opening a folder succeeds and reading it then fails, so ec ends as
  // is_a_directory either way.
  if (!ec) {
    EXPECT_EQ(folder.ReadAll(ec), "");
  }
  EXPECT_EQ(ec, std::errc::is_a_directory);
}

TEST(OsTempFolder, TakesTheFirstFreeNumberAndIsPrivate) {
  TempDir dir;
  // The temporary root is pointed at dir, so the folder's full path can be predicted.
  const testing_support::ScopedTempRoot temp(dir.path());
  // Numbers 1 and 2 are taken, so the first free one is 3.
  std::filesystem::create_directory(dir / "$DS1");
  std::filesystem::create_directory(dir / "$DS2");
  {
    const os::TPrivateTempFolder folder("$DS");
    EXPECT_EQ(folder.Path(), dir / "$DS3");
    if (testing_support::FilesKeepPermissionBits()) {
      EXPECT_EQ(std::filesystem::status(folder.Path()).permissions(), std::filesystem::perms::owner_all);
    }
    // A file left inside must not stop the folder from being removed when the object leaves this
    // block.
    WriteTextFile(folder.Path() / "left.pas", "x");
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "$DS3"));
  // With a root that does not exist, MakePrivateTempFolder reports failure by an empty path, while
  // the TPrivateTempFolder constructor throws runtime_error.
  const testing_support::ScopedTempRoot missing(dir / "missing");
  EXPECT_EQ(os::MakePrivateTempFolder("$DS", 1), "");
  EXPECT_THROW(os::TPrivateTempFolder("$DS"), std::runtime_error);
}

}  // namespace
