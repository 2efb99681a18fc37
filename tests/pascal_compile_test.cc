// Every generated unit must be accepted by a Pascal compiler: units for the whole
// sample dictionary, under each switch and identifier case, are compiled by Free
// Pascal in Delphi mode against stub units of the names they use.

#include <gtest/gtest.h>

#include <algorithm>

#include "wrapsmith/generation_driver.h"
#include "wrapsmith/package_catalog.h"
#include "wrapsmith_fixture.h"

using namespace wrapsmith;

namespace {

// The exit status of the compiler run and its combined output, shown when a test fails.
struct CompileResult {
  int status;
  std::string output;
};

CompileResult CompilePascal(const std::filesystem::path& unit, const std::filesystem::path& out_dir) {
  // Delphi mode with errors and warnings reported. -Fu points at the stub units so the generated
  // unit's uses clause resolves, and -FU puts the compiled files into the test's temporary folder.
  const os::TProcessResult fpc =
      testing_support::RunProgram({"fpc", "-Mdelphi", "-vew", "-Fu" + std::string(VELMORA_SOURCE_DIR) + "/tests/pascal",
                                   "-FU" + out_dir.string(), unit.string()});
  // stdout and stderr are joined so a failure message shows both.
  return {fpc.exit_code, fpc.output + fpc.errors};
}

// Every supported subprogram of every valid package of both schemas.
std::vector<PackageSelection> EverythingSupported(tarnkit::TTarnSession& session) {
  std::vector<PackageSelection> selection;
  const TPackageCatalog catalog(session);
  for (const CatalogPackage& package : catalog.Packages(true)) {
    // Invalid packages are skipped outright.
    if (!package.Valid()) continue;
    PackageSelection choice{package.QualifiedName(true), {}};
    for (const auto& sub : catalog.Subprograms(choice.name, true)) {
      if (sub.supported) choice.subprograms.push_back(sub.NodeText());
    }
    // Packages left with no supported subprogram are not selected at all.
    if (!choice.subprograms.empty()) selection.push_back(choice);
  }
  return selection;
}

// The name becomes the test's suffix; apply changes the options after Defaults has run.
struct OptionCase {
  const char* name;
  void (*apply)(TWrapperOptions&);
};

// The wizard's stored defaults, from which each case changes one thing.
void Defaults(TWrapperOptions& o) {
  o.IdentifierCase = 1;
  o.RemoveUnderscores = true;
  o.SetPrefixObjects(true);
  o.SetPrefixParameters(false);
  o.UseIntegers = true;
  o.UseTimeStamps = true;
  o.Overload = true;
  o.GenerateWin32 = true;
  o.GenerateComponents = true;
  o.ComponentPalette = "Oracle Access";
}

// Each case runs after Defaults, so it differs from the defaults only in what it sets. Several
// lambdas chain their assignments with the comma operator.
const OptionCase kCases[] = {
    {"Defaults", [](TWrapperOptions&) {}},
    {"CaseUnchanged", [](TWrapperOptions& o) { o.IdentifierCase = 0; }},
    {"CaseLower", [](TWrapperOptions& o) { o.IdentifierCase = 2; }},
    {"CaseUpper", [](TWrapperOptions& o) { o.IdentifierCase = 3; }},
    {"KeepUnderscores", [](TWrapperOptions& o) { o.RemoveUnderscores = false; }},
    {"NoObjectPrefix", [](TWrapperOptions& o) { o.SetPrefixObjects(false); }},
    {"ParameterPrefix", [](TWrapperOptions& o) { o.SetPrefixParameters(true); }},
    {"Numbers", [](TWrapperOptions& o) { o.UseNumbers = true; }},
    {"NoIntegers", [](TWrapperOptions& o) { o.UseIntegers = false; }},
    {"NoTimeStamps", [](TWrapperOptions& o) { o.UseTimeStamps = false; }},
    {"DataSets", [](TWrapperOptions& o) { o.UseDataSets = true; }},
    {"Unicode", [](TWrapperOptions& o) { o.UseUnicode = true; }},
    {"Variants", [](TWrapperOptions& o) { o.UseVariants = true; }},
    {"NoOverload", [](TWrapperOptions& o) { o.Overload = false; }},
    {"AllVersions", [](TWrapperOptions& o) { o.AllVersions = true; }},
    {"DotNet", [](TWrapperOptions& o) { o.GenerateCLR = true, o.GenerateWin32 = false; }},
    {"BothTargets", [](TWrapperOptions& o) { o.GenerateCLR = true, o.AllVersions = true; }},
    {"NoComponents", [](TWrapperOptions& o) { o.GenerateComponents = false; }},
    {"EverySwitchFlipped",
     [](TWrapperOptions& o) {
       // This case leaves the target and component switches at their defaults and flips the rest.
       o.IdentifierCase = 0, o.RemoveUnderscores = false, o.SetPrefixObjects(false), o.SetPrefixParameters(true);
       o.UseNumbers = true, o.UseIntegers = false, o.UseTimeStamps = false, o.UseDataSets = true;
       o.UseUnicode = true, o.UseVariants = true, o.Overload = false, o.AllVersions = true;
     }},
};

class GeneratedUnitCompiles : public testing::TestWithParam<OptionCase> {};

}  // namespace

TEST_P(GeneratedUnitCompiles, WithFreePascal) {
  testing_support::TempDir dir;
  testing_support::SampleGenerator sample;
  TPackageWrapper& wrapper = sample.wrapper;
  TWrapperOptions& options = wrapper.Options();
  // The session is connected before EverythingSupported reads the catalog through it.
  sample.session.Connect();
  options.AllPackages = true;
  Defaults(options);
  // Applying the case after Defaults lets it override those values.
  GetParam().apply(options);
  options.Directory = dir.path().string() + "/";
  options.UnitName = "SampleWrap";
  BuildModel(wrapper.Packages, EverythingSupported(sample.session));
  std::vector<std::string> read_errors;
  wrapper.Callbacks.OnReadError = [&](const TWrappedProcedure& p, const std::string& m) {
    read_errors.push_back(p.ProcName + ": " + m);
  };
  // Type maps are refreshed once options and model are final, before Generate.
  wrapper.UpdateTypeMaps();
  ASSERT_TRUE(wrapper.Generate());
  EXPECT_EQ(read_errors, std::vector<std::string>{});

  const CompileResult result = CompilePascal(wrapper.FileName, dir.path());
  // On failure, the compiler output and the whole generated unit are printed.
  EXPECT_EQ(result.status, 0) << result.output << "\n--- unit ---\n" << wrapper.UnitText();
}

// With palette bitmaps: the Win32 branch names the compiled resource files, which Free
// Pascal takes in; the .NET branch names bitmap files, which must lie where the
// directives say (Free Pascal would want a resource script compiler for them).
TEST(GeneratedUnitWithResources, CompilesAndNamesFilesThatExist) {
  testing_support::TempDir dir;
  testing_support::SampleGenerator sample;
  TPackageWrapper& wrapper = sample.wrapper;
  TWrapperOptions& options = wrapper.Options();
  Defaults(options);
  options.GenerateCLR = true;
  options.AllVersions = true;
  options.GenerateResFiles = true;
  options.ImagesDirectory = "Images";
  options.Directory = dir.path().string() + "/";
  options.UnitName = "ResWrap";
  // The compiler for resource files comes from BRCC32_FOLDER.
  wrapper.ToolsFolder = BRCC32_FOLDER;
  // A fixed model of two packages, built without connecting the session.
  BuildModel(wrapper.Packages, {{"EMP_PKG", {"GET_NAME", "UPDATE_EMP"}}, {"DEPT_PKG", {"DEPT_NAME"}}});
  testing_support::RecordingPrompter prompter;
  // Image folders are prepared for both the plain and the "/Delphi8" branch before generating.
  ASSERT_TRUE(EnsureImageDir(options, "", prompter));
  ASSERT_TRUE(EnsureImageDir(options, "/Delphi8", prompter));
  wrapper.UpdateTypeMaps();
  ASSERT_TRUE(wrapper.Generate());

  const CompileResult result = CompilePascal(wrapper.FileName, dir.path());
  EXPECT_EQ(result.status, 0) << result.output;
  const std::string text = wrapper.UnitText();
  int directives = 0;
  // Visits every "{$R " directive in the unit text.
  for (std::size_t at = text.find("{$R "); at != std::string::npos; at = text.find("{$R ", at + 1)) {
    // The file name is the text between "{$R " and the next closing brace.
    std::string file = text.substr(at + 4, text.find('}', at) - at - 4);
    // Backslashes become slashes so the name resolves as a path on the test host.
    std::replace(file.begin(), file.end(), '\\', '/');
    EXPECT_TRUE(std::filesystem::exists(dir / file)) << file;
    ++directives;
  }
  EXPECT_EQ(directives, 11);  // 6 + 2 bitmaps, 3 resource files
}

// Each instance is named after its case, so a failure names the option set.
INSTANTIATE_TEST_SUITE_P(OptionMatrix, GeneratedUnitCompiles, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<OptionCase>& info) { return std::string(info.param.name); });
