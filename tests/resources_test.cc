/*
 * Tests how a wrapper unit gets its resource directives and resource files. Each fixture test sets
 * options and builds a model of the selected packages. It then generates the unit and checks two
 * things: the text between "implementation" and the first class, and which .res and bitmap files
 * end up in the output folder. A helper walks a 32-bit .res file and lists its bitmap names, so
 * the compiled files can be matched against the names in the resource script. The free-standing
 * tests cover palette images, bitmap naming and size choice, command-line splitting, running
 * programs and finding the resource compiler.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/os/process.h"
#include "platform/rtl/bitmap.h"
#include "test_support.h"
#include "wrapsmith/generation_driver.h"
#include "wrapsmith/palette_images.h"
#include "wrapsmith/resource_writer.h"
#include "wrapsmith_fixture.h"

using namespace wrapsmith;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The names of the bitmaps in a 32-bit .res file, in order.
std::vector<std::string> BitmapResourceNames(const std::string& bytes) {
  // Reads a little-endian 16-bit value. Each byte is cast to unsigned char first so bytes above
  // 0x7F are not sign-extended, e.g. bytes 0x34, 0x12 give 0x1234.
  auto u16 = [&](std::size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>(bytes[at]) |
                                 (static_cast<unsigned char>(bytes[at + 1]) << 8));
  };
  // Joins two 16-bit halves, low word first, into a 32-bit little-endian value.
  auto u32 = [&](std::size_t at) { return u16(at) | (u16(at + 2) << 16); };
  std::vector<std::string> names;
  // Each record starts with a 4-byte data size and a 4-byte header size. The loop stops once fewer
  // than 8 bytes remain, so a trailing partial record is never read.
  for (std::size_t at = 0; at + 8 <= bytes.size();) {
    const std::size_t data_size = u32(at), header_size = u32(at + 4);
    std::size_t p = at + 8;
    // A type or name field is either 0xFFFF followed by a 16-bit ordinal, kept as "#" plus the
    // number, or a zero-terminated run of 16-bit characters, each narrowed to one char. p is left
    // just past the field.
    auto read_id = [&](std::string& text) {
      if (u16(p) == 0xFFFF) {
        text = "#" + std::to_string(u16(p + 2));
        p += 4;
        return;
      }
      for (; u16(p) != 0; p += 2) text += static_cast<char>(u16(p));
      p += 2;
    };
    std::string type, name;
    // The type comes before the name in the header, so these two reads must stay in this order.
    read_id(type);
    read_id(name);
    if (type == "#2") names.push_back(name);  // RT_BITMAP
    // Moves to the next record: the header plus the data padded up to a multiple of 4, e.g. a data
    // size of 10 advances by header_size + 12.
    at += header_size + (data_size + 3) / 4 * 4;
  }
  return names;
}

// Every test gets its own output folder and its own TEMP folder, the latter set through TEMP for
// the fixture's lifetime, so a test can check that temporary bitmaps leave nothing behind.
// Generation warnings are collected in warnings rather than reported.
class ResourcesTest : public testing::Test {
 protected:
  // Starts from the example options with .res generation on and unit EmpWrap written into the
  // per-test folder. Tests then change CLR, AllVersions and other options before calling
  // ResourceText.
  void SetUp() override {
    testing_support::SetExampleOptions(options());
    options().SetPrefixParameters(false);
    options().GenerateResFiles = true;
    options().Directory = dir.path().string() + "/";
    options().UnitName = "EmpWrap";
    options().ImagesDirectory = "Images";
    // BRCC32_FOLDER is the folder the resource compiler is run from.
    // ResourceCompilerFailuresAreWarnedAbout swaps in an empty folder.
    wrapper.ToolsFolder = BRCC32_FOLDER;
    wrapper.Callbacks.OnWarning = [this](const std::string& message) { warnings.push_back(message); };
  }
  TWrapperOptions& options() { return wrapper.Options(); }

  // The resource lines of a generated unit, from "implementation" to the first class.
  std::string ResourceText(const std::vector<PackageSelection>& selection) {
    // CLR output refers to bitmaps under the images folder, so that folder, and the Delphi8 one
    // with AllVersions, is ensured before Generate, with the recording prompter handed any
    // question.
    BuildModel(wrapper.Packages, selection);
    if (options().GenerateCLR) {
      EXPECT_TRUE(EnsureImageDir(options(), "", prompter));
      if (options().AllVersions) {
        EXPECT_TRUE(EnsureImageDir(options(), "/Delphi8", prompter));
      }
    }
    wrapper.UpdateTypeMaps();
    EXPECT_TRUE(wrapper.Generate());
    // Carriage returns are dropped so the expected strings can be written with plain "\n".
    std::string text;
    for (char c : wrapper.UnitText()) {
      if (c != '\r') text += c;
    }
    // 16 is the length of "implementation\n\n", so the slice starts right after it and ends before
    // the first "{ T" class comment.
    const auto from = text.find("implementation\n\n") + 16;
    return text.substr(from, text.find("{ T", from) - from);
  }

  testing_support::TempDir dir;
  testing_support::TempDir temp;
  // Members are built in declaration order, so temp exists before TEMP is pointed at it.
  const testing_support::ScopedEnv temp_env{"TEMP", temp.path().string()};
  testing_support::RecordingPrompter prompter;
  testing_support::SampleGenerator sample;
  TPackageWrapper& wrapper = sample.wrapper;
  std::vector<std::string> warnings;
};

}  // namespace

// CLR refers to bitmap files: three sizes under VER180, the single Delphi8 one otherwise. Win32
// refers to EmpWrap9.res under VER170 or EmpWrap.res otherwise, plus EmpWrap10p.res for VER180.
TEST_F(ResourcesTest, BothTargetsWithAllVersions) {
  options().GenerateCLR = true;
  options().AllVersions = true;
  EXPECT_EQ(ResourceText({{"EMP_PKG", {"GET_NAME"}}}),
            "{$IFDEF CLR}\n"
            "  {$IFDEF VER180}\n"
            "    {$R Images\\EmpWrap.TEmpPkg16.bmp}\n"
            "    {$R Images\\EmpWrap.TEmpPkg.bmp}\n"
            "    {$R Images\\EmpWrap.TEmpPkg32.bmp}\n"
            "  {$ELSE}\n"
            "    {$R Images\\Delphi8\\EmpWrap.TEmpPkg.bmp}\n"
            "  {$ENDIF}\n"
            "{$ELSE}\n"
            "  {$IFDEF VER170}\n"
            "    {$R EmpWrap9.res}\n"
            "  {$ELSE}\n"
            "    {$R EmpWrap.res}\n"
            "  {$ENDIF}\n"
            "  {$IFDEF VER180}\n"
            "    {$R EmpWrap10p.res}\n"
            "  {$ENDIF}\n"
            "{$ENDIF}\n"
            "\n");
  EXPECT_EQ(warnings, std::vector<std::string>{});
  for (const char* file :
       {"EmpWrap9.res", "EmpWrap.res", "EmpWrap10p.res", "Images/EmpWrap.TEmpPkg16.bmp", "Images/EmpWrap.TEmpPkg.bmp",
        "Images/EmpWrap.TEmpPkg32.bmp", "Images/Delphi8/EmpWrap.TEmpPkg.bmp"}) {
    EXPECT_TRUE(std::filesystem::exists(dir / file)) << file;
  }
  // The Delphi8 bitmap is the 16-pixel image.
  EXPECT_EQ(rtl::DecodeBmp(testing_support::ReadTextFile(dir / "Images/Delphi8/EmpWrap.TEmpPkg.bmp")).width, 16);
  // The .rc script used to build the .res files is not left in the output folder, and the private
  // temporary folder is gone too.
  EXPECT_FALSE(std::filesystem::exists(dir / "EmpWrap.rc"));
  EXPECT_TRUE(std::filesystem::is_empty(temp.path()));  // the private folder went with its bitmaps
}

TEST_F(ResourcesTest, Win32Alone) {
  // Win32 alone gives one directive, and the folder holds only the unit and its .res, with no
  // images folder or script.
  EXPECT_EQ(ResourceText({{"EMP_PKG", {"GET_NAME"}}}), "{$R EmpWrap.res}\n\n");
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) files.push_back(entry.path().filename());
  std::sort(files.begin(), files.end());
  EXPECT_THAT(files, ElementsAre("EmpWrap.pas", "EmpWrap.res"));
}

TEST_F(ResourcesTest, DotNetAloneWritesNoResourceFiles) {
  options().GenerateCLR = true;
  options().GenerateWin32 = false;
  // CLR alone gives the three bitmap directives with no conditionals and writes no .res.
  EXPECT_EQ(
      ResourceText({{"EMP_PKG", {"GET_NAME"}}}),
      "{$R Images\\EmpWrap.TEmpPkg16.bmp}\n{$R Images\\EmpWrap.TEmpPkg.bmp}\n{$R Images\\EmpWrap.TEmpPkg32.bmp}\n\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "EmpWrap.res"));
}

TEST_F(ResourcesTest, ResourceFilesHoldTheBitmapsUnderTheirNames) {
  options().AllVersions = true;
  // With two packages, EmpWrap9.res and EmpWrap.res hold one bitmap per package under its
  // upper-cased class name. EmpWrap10p.res holds all three sizes per package, suffixed 16 and 32,
  // in package order.
  ResourceText({{"EMP_PKG", {"GET_NAME"}}, {"DEPT_PKG", {"DEPT_NAME"}}});
  auto names = [&](const char* file) { return BitmapResourceNames(testing_support::ReadTextFile(dir / file)); };
  EXPECT_THAT(names("EmpWrap9.res"), ElementsAre("TEMPPKG", "TDEPTPKG"));
  EXPECT_THAT(names("EmpWrap10p.res"),
              ElementsAre("TEMPPKG16", "TEMPPKG", "TEMPPKG32", "TDEPTPKG16", "TDEPTPKG", "TDEPTPKG32"));
  EXPECT_THAT(names("EmpWrap.res"), ElementsAre("TEMPPKG", "TDEPTPKG"));
}

TEST_F(ResourcesTest, ScriptsNameTheTemporaryBitmaps) {
  options().AllVersions = true;
  BuildModel(wrapper.Packages, {{"EMP_PKG", {}}, {"DEPT_PKG", {}}});
  wrapper.UpdateTypeMaps();
  TLineList lines;
  // The writer is built directly. TempBitmapFileName is used only to learn the private folder,
  // which lies under TEMP with a "wrapsmith-" prefix.
  const TResourceWriter writer(options(), wrapper.Packages, lines, "", nullptr);
  const std::string folder = std::filesystem::path(writer.TempBitmapFileName(0, false, "X")).parent_path();
  EXPECT_THAT(folder, testing::StartsWith(temp.path().string() + "/wrapsmith-"));
  // The flags pick the sizes. (true, true, false) names the 16-pixel files under bare class names.
  // (false, true, false) does the same with the unsuffixed files. (false, false, true) lists all
  // three sizes per package with suffixed names, six lines here.
  EXPECT_THAT(writer.ResourceScript(true, true, false),
              ElementsAre("TEMPPKG BITMAP \"" + folder + "/TEmpPkg16.bmp\"",
                          "TDEPTPKG BITMAP \"" + folder + "/TDeptPkg16.bmp\""));
  EXPECT_THAT(
      writer.ResourceScript(false, true, false),
      ElementsAre("TEMPPKG BITMAP \"" + folder + "/TEmpPkg.bmp\"", "TDEPTPKG BITMAP \"" + folder + "/TDeptPkg.bmp\""));
  const auto full = writer.ResourceScript(false, false, true);
  ASSERT_EQ(full.size(), 6u);
  EXPECT_EQ(full[0], "TEMPPKG16 BITMAP \"" + folder + "/TEmpPkg16.bmp\"");
  EXPECT_EQ(full[5], "TDEPTPKG32 BITMAP \"" + folder + "/TDeptPkg32.bmp\"");
  // The private folder must be owner-only, checked only where the file system keeps permission
  // bits.
  if (testing_support::FilesKeepPermissionBits()) {
    EXPECT_EQ(testing_support::PermissionBits(folder), std::filesystem::perms::owner_all);
  }
}

TEST_F(ResourcesTest, ResourceCompilerFailuresAreWarnedAbout) {
  testing_support::TempDir tools;
  options().AllVersions = false;
  wrapper.ToolsFolder = tools.path().string() + "/";
  // The tools folder is empty, so the compiler cannot start. The directive is still written, and a
  // single warning names the folder and the unwritten .res.
  EXPECT_EQ(ResourceText({{"EMP_PKG", {"GET_NAME"}}}), "{$R EmpWrap.res}\n\n");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0], HasSubstr("the resource compiler could not be started from " + tools.path().string()));
  EXPECT_THAT(warnings[0], HasSubstr(dir.path().string() + "/EmpWrap.res, which was not written"));

  // A script that exits with 3 is put in place of the compiler. The warning now reports the exit
  // code, and the .rc script is still removed.
  testing_support::WriteTextFile(tools / "brcc32.exe", "#!/bin/sh\nexit 3\n");
  std::filesystem::permissions(tools / "brcc32.exe", std::filesystem::perms::owner_all);
  warnings.clear();
  ResourceText({{"EMP_PKG", {"GET_NAME"}}});
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0], HasSubstr("ended with exit code 3"));
  EXPECT_FALSE(std::filesystem::exists(dir / "EmpWrap.rc"));
}

TEST_F(ResourcesTest, WithoutComponentsNothingIsWritten) {
  options().GenerateComponents = false;
  // Without components there are no resource directives and no .res file.
  EXPECT_EQ(ResourceText({{"EMP_PKG", {"GET_NAME"}}}), "");
  EXPECT_FALSE(std::filesystem::exists(dir / "EmpWrap.res"));
}

TEST(PaletteImages, ThreeSizesOfTwentyFourBitColour) {
  // The three built-in images are 24-bit BMPs, square at 16, 24 and 32 pixels. A pixel inside the
  // picture differs from the bottom-left corner. An unknown name throws runtime_error.
  for (const auto& [name, size] :
       {std::pair{"TTARNUSERPACKAGE16", 16}, {"TTARNUSERPACKAGE", 24}, {"TTARNUSERPACKAGE32", 32}}) {
    const std::string bytes = LoadPaletteImage(name);
    EXPECT_EQ(bytes[28], 24) << name;  // bits per pixel
    const rtl::TBitmap bitmap = rtl::DecodeBmp(bytes);
    EXPECT_EQ(bitmap.width, size);
    EXPECT_EQ(bitmap.height, size);
    EXPECT_NE(bitmap.At(size / 2, size * 2 / 3), bitmap.At(0, size - 1));  // a picture on a transparent ground
  }
  EXPECT_THROW(LoadPaletteImage("TTARNOTHER"), std::runtime_error);
}

TEST(PaletteBitmapName, SizesAndCase) {
  // Size index 0 appends "16", 1 appends nothing and 2 appends "32". Passing true with an empty
  // name yields the built-in TTARNUSERPACKAGE names.
  EXPECT_EQ(PaletteBitmapName(0, true, ""), "TTARNUSERPACKAGE16");
  EXPECT_EQ(PaletteBitmapName(1, false, "TEmpPkg"), "TEmpPkg");
  EXPECT_EQ(PaletteBitmapName(2, false, "TEmpPkg"), "TEmpPkg32");
  EXPECT_TRUE(IncludeSize(2, false, false, true));
  EXPECT_TRUE(IncludeSize(0, true, true, false));
  EXPECT_FALSE(IncludeSize(1, true, true, false));
  EXPECT_TRUE(IncludeSize(1, false, true, false));
  // The program path is quoted with a trailing blank inside the quotes, which SplitCommandLine and
  // RunAndWait drop.
  EXPECT_EQ(ResourceCompilerCommand("/opt/bin/", "/out/EmpWrap"),
            "\"/opt/bin/brcc32.exe \" -r \"/out/EmpWrap.rc\" -fo\"/out/EmpWrap.res\"");
}

TEST(SplitCommandLine, FollowsThePlatformsRules) {
  // A backslash is literal unless it comes before a quote. 2n backslashes before a quote give n
  // and the quote toggles quoting, so a\\"b c" becomes a\b c. An odd count gives a literal quote.
  // "" gives an empty argument. Runs of blanks separate arguments, and an empty line gives none.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"\"/opt/bin/brcc32.exe \" -r \"/out/a b.rc\" -fo\"/out/a b.res\"",
       {"/opt/bin/brcc32.exe", "-r", "/out/a b.rc", "-fo/out/a b.res"}},
      {"prog a\\\\\"b c\" d", {"prog", "a\\b c", "d"}},
      {"prog a\\\"b", {"prog", "a\"b"}},
      {"prog a\\b \"\"", {"prog", "a\\b", ""}},
      {"  prog   x  ", {"prog", "x"}},
      {"", {}},
  };
  for (const auto& [line, args] : cases) EXPECT_EQ(os::SplitCommandLine(line), args) << line;
}

TEST(RunAndWait, ExitCodesAndFailuresToStart) {
  // RunAndWait returns the exit code. It returns -1 when the program cannot start, the line is
  // empty, or the line is longer than kMaxCommandLine.
  EXPECT_EQ(os::RunAndWait("sh -c \"exit 7\"", 0), 7);
  EXPECT_EQ(os::RunAndWait("\"/bin/true \"", 0), 0);  // trailing blanks of the program are ignored
  EXPECT_EQ(os::RunAndWait("/no/such/program", 0), -1);
  EXPECT_EQ(os::RunAndWait("", 0), -1);
  EXPECT_EQ(os::RunAndWait("true " + std::string(os::kMaxCommandLine, 'x'), 0), -1);  // longer than the buffer
}

// With SIGCHLD ignored, llvm-rc is reaped before the stand-in waits for it, so the
// stand-in cannot know how it ended and must not report success.
// The resource compiler is looked for in the folders given first, then on the PATH.
TEST(FindProgramFolder, GivenFoldersThenThePath) {
  testing_support::TempDir first, second;
  testing_support::WriteTextFile(second / "tool.exe", "#!/bin/sh\n");
  std::filesystem::permissions(second / "tool.exe", std::filesystem::perms::owner_all);
  const std::string a = first.path().string() + "/", b = second.path().string() + "/";
  // The first given folder holding the program wins and is returned with its trailing slash. PATH
  // entries are searched after them, skipping folders that do not exist, and "" means the program
  // was found nowhere.
  EXPECT_EQ(os::FindProgramFolder("tool.exe", {a, b}), b);
  {
    const testing_support::ScopedEnv path("PATH", "/no/such/folder:" + second.path().string());
    EXPECT_EQ(os::FindProgramFolder("tool.exe", {a}), b);
  }
  const testing_support::ScopedEnv path("PATH", first.path().string());
  EXPECT_EQ(os::FindProgramFolder("tool.exe", {a}), "");
}

TEST(Brcc32, AFailedWaitIsAFailure) {
  testing_support::TempDir dir;
  testing_support::WriteTextFile(dir / "ok.rc", "STRINGTABLE { 1, \"a\" }\n");
  const std::string run = "exec '" + std::string(BRCC32_FOLDER) + "brcc32.exe' -r '" + (dir / "ok.rc").string() +
                          "' -fo'" + (dir / "ok.res").string() + "'";
  // The same compile runs twice. Only the CHLD trap differs, and under it the result must be 1,
  // not 0.
  EXPECT_EQ(os::RunAndWait("bash -c \"" + run + "\"", 0), 0);
  EXPECT_EQ(os::RunAndWait("bash -c \"trap '' CHLD; " + run + "\"", 0), 1);
}
