/*
 * Tests the top-level generation call, which writes a wrapper unit, bitmaps and resource files for
 * a selected package. The fixture builds a request from example options, a sample dictionary and
 * one selected function, with a recording prompter. Generation either writes every file and lists
 * it in order, or stops early with an outcome and a message. When it stops early it writes no file
 * and leaves existing files untouched.
 */
#include "wrapsmith/generation_driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "wrapsmith_fixture.h"

using namespace wrapsmith;

namespace {

class GenerationDriverTest : public testing::Test {
 protected:
  GenerationDriverTest() {
    testing_support::SetExampleOptions(request.options);
    // The temporary folder is given without a trailing separator; generated paths and messages
    // show it added, as in "missing/".
    request.options.Directory = dir.path().string();  // the separator is added
    request.options.UnitName = "EmpWrap";
    request.options.ImagesDirectory = "Images";
    request.connection = {testing_support::SampleDictionary().string(), "scott", "tiger"};
    // One package with one function, enough to make one wrapper class.
    request.selection = {{"EMP_PKG", {"GET_NAME"}}};
    request.tools_folder = BRCC32_FOLDER;
  }

  // Builds paths the same way the driver reports them, so lists and messages compare as strings.
  std::string InDir(const std::string& name) const { return (dir / name).string(); }

  testing_support::TempDir dir;
  GenerationRequest request;
  testing_support::RecordingPrompter prompter;
};

}  // namespace

TEST_F(GenerationDriverTest, ListsEveryFileItWrote) {
  // Turning on all three options makes every kind of output appear: the unit, four bitmaps, and
  // three resource files.
  request.options.GenerateCLR = request.options.AllVersions = request.options.GenerateResFiles = true;
  const GenerationResult result = Generate(request, prompter, {});
  // On failure, prints what the prompter was told, since that holds the reason.
  ASSERT_EQ(result.outcome, GenerationOutcome::kWritten) << testing::PrintToString(prompter.shown);
  EXPECT_THAT(result.files,
              testing::ElementsAre(InDir("EmpWrap.pas"), InDir("Images/EmpWrap.TEmpPkg16.bmp"),
                                   InDir("Images/EmpWrap.TEmpPkg.bmp"), InDir("Images/EmpWrap.TEmpPkg32.bmp"),
                                   InDir("Images/Delphi8/EmpWrap.TEmpPkg.bmp"), InDir("EmpWrap9.res"),
                                   InDir("EmpWrap10p.res"), InDir("EmpWrap.res")));
  for (const std::string& file : result.files) EXPECT_TRUE(std::filesystem::exists(file)) << file;
}

TEST_F(GenerationDriverTest, StopsBeforeWritingAndSaysWhy) {
  testing_support::WriteTextFile(dir / "Other.pas", "mine");
  struct Case {
    const char* name;
    void (*change)(GenerationRequest&);
    GenerationOutcome outcome;
    std::string shown;  // what the prompter was told or asked last, or the result's message
  };
  // Each case changes one part of a copy of the request. "shown" is compared only as a prefix,
  // because the text after it can vary.
  const Case cases[] = {
      {"existing unit, answer No", [](GenerationRequest& r) { r.options.UnitName = "Other"; },
       GenerationOutcome::kRefused, "ask: " + InDir("Other.pas") + " already exists.\rDo you want to replace it?"},
      {"missing folder", [](GenerationRequest& r) { r.options.Directory += "/missing"; }, GenerationOutcome::kBadTarget,
       "error: Target directory '" + InDir("missing/") + "' does not exist."},
      {"images folder below a missing one",
       [](GenerationRequest& r) {
         r.options.GenerateCLR = r.options.GenerateResFiles = true;
         r.options.ImagesDirectory = "missing/Images";
       },
       GenerationOutcome::kImagesFolderFailed, "error: Failed to create directory '" + InDir("missing/Images") + "'."},
      {"wrong password", [](GenerationRequest& r) { r.connection.password = "wrong"; },
       GenerationOutcome::kCannotConnect, "ORA-01017: invalid username/password; logon denied"},
  };
  // Answering No makes the existing-unit case refuse instead of overwriting Other.pas.
  prompter.answer = false;
  for (const Case& c : cases) {
    GenerationRequest changed = request;
    c.change(changed);
    prompter.shown.clear();
    const GenerationResult result = Generate(changed, prompter, {});
    EXPECT_EQ(result.outcome, c.outcome) << c.name;
    EXPECT_EQ(result.files, std::vector<std::string>{}) << c.name;
    // The wrong-password case never reaches the prompter, so its reason comes from the result's
    // message.
    const std::string told = prompter.shown.empty() ? result.message : prompter.shown.back();
    EXPECT_THAT(told, testing::StartsWith(c.shown)) << c.name;
  }
  // After all cases, the pre-existing file keeps its content and the unit was never created.
  EXPECT_EQ(testing_support::ReadTextFile(dir / "Other.pas"), "mine");
  EXPECT_FALSE(std::filesystem::exists(dir / "EmpWrap.pas"));
}
