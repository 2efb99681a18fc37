/*
 * Tests ParseHostOptions, which turns the argument list into a THostOptions and throws
 * std::invalid_argument naming the argument at fault, and DefaultAddinFolders, which derives the
 * add-in folders from the program's folder.
 */
#include "host/host_options.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace host {
namespace {

TEST(HostOptionsTest, ReadsTheProjectTheAddinsAndTheScreenshot) {
  // Options may come before or after the single positional project, and repeated --addin values
  // keep their order.
  const THostOptions options = ParseHostOptions({"--addin", "a.so", "Project.dpr", "--addin", "/b.so",
                                                 "--no-addin-folder", "--screenshot", "out.png", "--open", "Main.pas"});
  EXPECT_EQ(options.Project, "Project.dpr");
  EXPECT_EQ(options.Addins, (std::vector<std::string>{"a.so", "/b.so"}));
  EXPECT_FALSE(options.LoadAddinFolder);
  EXPECT_EQ(options.Screenshot, "out.png");
  EXPECT_EQ(options.OpenFiles, std::vector<std::string>{"Main.pas"});
  EXPECT_FALSE(options.Help);
}

TEST(HostOptionsTest, AddinsAreLookedForBesideTheProgramAndInItsPrefix) {
  // From /usr/bin it gives the addins folder beside the program and one under the lib folder of
  // the parent prefix.
  EXPECT_EQ(DefaultAddinFolders("/usr/bin"), (std::vector<std::string>{"/usr/bin/addins", "/usr/lib/velmora/addins"}));
  EXPECT_TRUE(ParseHostOptions({"--version"}).Version);
}

struct BadArguments {
  std::vector<std::string> args;
  std::string message;
};

TEST(HostOptionsTest, RefusesWhatItCannotUseNamingTheArgument) {
  // Each message starts with the argument at fault; a second project also names the first one.
  const BadArguments cases[] = {
      {{"--addin"}, "--addin: a value is missing"},
      {{"--colour", "red"}, "--colour: unknown option (see --help)"},
      {{"One.dpr", "Two.dpr"}, "Two.dpr: only one project can be opened (One.dpr is one)"},
  };
  for (const BadArguments& bad : cases) {
    SCOPED_TRACE(bad.message);
    try {
      ParseHostOptions(bad.args);
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()), bad.message);
    }
  }
}

}  // namespace
}  // namespace host
