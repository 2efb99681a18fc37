/*
 * Tests the add-in loader against a simulated IDE. Each case builds a TSimulatedIDE, hands it to a
 * TAddinLoader, calls Load with a shared library, and checks the returned flag, the error text,
 * the registered wizards and the IDE's menu and messages. The test add-in keeps its own count of
 * live wizards, so AddinFunction reopens a library the loader already holds to read that count or
 * to call into it after its entry point has returned. AddinFilesIn is checked on its own against a
 * temporary folder.
 */
#include "host/addin_loader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/os/shared_library.h"
#include "platform/ota/simulated_ide.h"
#include "test_support.h"

namespace host {
namespace {

using testing_support::TempDir;
using testing_support::WriteTextFile;

// A function of a test add-in that the loader has loaded.
template <typename Function>
Function AddinFunction(const std::string& library, const char* name) {
  std::string error;
  const os::TSharedLibrary handle = os::TSharedLibrary::Load(library, error);
  // The loader keeps its add-ins loaded, so the function outlives this reference.
  return reinterpret_cast<Function>(handle.Symbol(name));
}

// Reads the add-in's count of TTestWizard objects, which each constructor raises and each
// destructor lowers, so it shows whether the loader kept or destroyed what was registered.
int LiveWizards(const std::string& library) { return AddinFunction<int (*)()>(library, "TestAddinLiveWizards")(); }

struct LoadFailure {
  const char* name;
  std::string library;
  std::string cause;  // the message after "<library>: "
};

// Names the case in test listings.
void PrintTo(const LoadFailure& failure, std::ostream* os) { *os << failure.name; }

class AddinLoaderFailureTest : public testing::TestWithParam<LoadFailure> {};

// Every failure must return false, put the library path as given before the cause, and leave no
// wizard behind, even when the entry point ran.
TEST_P(AddinLoaderFailureTest, NamesTheFileAndTheCauseAndRegistersNothing) {
  ota::TSimulatedIDE ide;
  TAddinLoader loader(ide);
  std::string error;
  EXPECT_FALSE(loader.Load(GetParam().library, &error));
  EXPECT_EQ(error, GetParam().library + ": " + GetParam().cause);
  EXPECT_TRUE(loader.Wizards().empty());
}

// The missing file's cause is the loader's prefix followed by the system loader's own message; the
// raising case carries the text the entry point threw, and the failing case has no text of its own
// to pass on.
INSTANTIATE_TEST_SUITE_P(
    Libraries, AddinLoaderFailureTest,
    testing::Values(
        LoadFailure{"Missing", "/nonexistent/libmissing.so",
                    "cannot load the add-in: cannot open shared object file: No such file or directory"},
        LoadFailure{"NoEntryPoint", TEST_ADDIN_NO_ENTRY, "not an add-in: it has no entry point INITWIZARD0001"},
        LoadFailure{"EntryPointRaises", TEST_ADDIN_RAISES, "the add-in's entry point raised: Cannot reach the menu."},
        LoadFailure{"EntryPointFails", TEST_ADDIN_FAILS, "the add-in's entry point reported failure"}),
    [](const testing::TestParamInfo<LoadFailure>& info) { return info.param.name; });

TEST(AddinLoaderTest, AFileThatIsNoLibraryIsReportedWithTheLoadersCause) {
  TempDir dir;
  const std::string file = (dir / "libnotes.so").string();
  // 4096 bytes is more than an ELF header, so the system loader reads a full header and rejects it
  // as invalid rather than reporting the file as too short.
  WriteTextFile(file, std::string(4096, 'x'));
  ota::TSimulatedIDE ide;
  TAddinLoader loader(ide);
  std::string error;
  EXPECT_FALSE(loader.Load(file, &error));
  EXPECT_EQ(error, file + ": cannot load the add-in: invalid ELF header");
}

TEST(AddinLoaderTest, ABareFileNameIsLookedForInTheCurrentFolderOnly) {
  ota::TSimulatedIDE ide;
  TAddinLoader loader(ide);
  std::string error;
  // libc.so.6 is found on the system's library path, never as ./libc.so.6.
  EXPECT_FALSE(loader.Load("libc.so.6", &error));
  // The cause is the one a missing file gives, so a name without a slash does not reach the
  // system's library search.
  EXPECT_EQ(error, "libc.so.6: cannot load the add-in: cannot open shared object file: No such file or directory");
}

TEST(AddinLoaderTest, KeepsTheRegisteredWizardAndItsMenuItemAndDestroysTheWizardWithTheLoader) {
  ota::TSimulatedIDE ide;
  {
    TAddinLoader loader(ide);
    std::string error;
    ASSERT_TRUE(loader.Load(TEST_ADDIN_MENU, &error)) << error;
    ASSERT_EQ(loader.Wizards().size(), 1u);
    EXPECT_EQ(loader.Wizards()[0]->GetIDString(), "Test.Addin");
    ota::TMenuItem* item = ide.GetMainMenu().Find("TestAddinItem");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Caption, "Test Add-in...");
    EXPECT_EQ(LiveWizards(TEST_ADDIN_MENU), 1);
    EXPECT_TRUE(ide.Messages().empty());
  }
  // The library is still loaded, but its wizard count is back to 0 once the inner block has ended
  // the loader, so the loader's destructor destroyed the wizard it kept.
  EXPECT_EQ(LiveWizards(TEST_ADDIN_MENU), 0);
}

TEST(AddinLoaderTest, ARegistrationAfterTheEntryPointReturnedIsRefused) {
  ota::TSimulatedIDE ide;
  TAddinLoader loader(ide);
  std::string error;
  ASSERT_TRUE(loader.Load(TEST_ADDIN_MENU, &error)) << error;
  const int live = LiveWizards(TEST_ADDIN_MENU);
  // Calls the register procedure the entry point stored, after Load has returned; it must give
  // false, the loader keeps one wizard, and the live count stays equal (1 before, 1 after), so the
  // refused wizard was not kept alive.
  EXPECT_FALSE(AddinFunction<bool (*)()>(TEST_ADDIN_MENU, "TestAddinRegisterLate")());
  EXPECT_EQ(loader.Wizards().size(), 1u);
  EXPECT_EQ(LiveWizards(TEST_ADDIN_MENU), live);
}

TEST(AddinLoaderTest, AnExceptionTheAddinHandsToTheIDEIsShownAndTheLoadSucceeds) {
  ota::TSimulatedIDE ide;
  TAddinLoader loader(ide);
  std::string error;
  // The entry point registered a wizard and then passed its exception to HandleException, so Load
  // still succeeds with one wizard and the IDE records the text with an Exception: prefix.
  EXPECT_TRUE(loader.Load(TEST_ADDIN_HANDLED, &error)) << error;
  EXPECT_EQ(loader.Wizards().size(), 1u);
  EXPECT_EQ(ide.Messages(), std::vector<std::string>{"Exception: Menu item HelpMenu not found"});
}

// Only regular files whose names end in .so count: notes.txt, libc.so.1 with its version suffix
// and the folder sub.so are left out, the list is sorted with liba.so before libb.so though
// libb.so was written first, and a folder that does not exist gives an empty list.
TEST(AddinFilesInTest, ListsTheLibrariesOfAFolderInNameOrder) {
  TempDir dir;
  for (const char* name : {"libb.so", "liba.so", "notes.txt", "libc.so.1"}) WriteTextFile(dir / name, "");
  std::filesystem::create_directory(dir / "sub.so");
  EXPECT_EQ(AddinFilesIn(dir.path().string()),
            (std::vector<std::string>{(dir / "liba.so").string(), (dir / "libb.so").string()}));
  EXPECT_TRUE(AddinFilesIn((dir / "none").string()).empty());
}

}  // namespace
}  // namespace host
