#include "cli/progress_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/os/terminal.h"

namespace {

TEST(ProgressLine, RewritesItsLineAndClearsItOnlyWhenShown) {
  std::ostringstream err;
  {
    cli::TProgressLine line(err, true);
    line.Clear();  // nothing shown yet: nothing to clear
    line.Show(0, 2, "Main.pas");
    line.Show(1, 2, "Data/DataMod.pas");
    line.Clear();
    line.Clear();
    line.Show(1, 2, "again");
  }
  const std::string clear(os::ClearLineControl());  // the terminal's own way back to an empty line
  EXPECT_EQ(err.str(),
            clear + "[1/2] Main.pas" + clear + "[2/2] Data/DataMod.pas" + clear + clear + "[2/2] again" + clear);
  std::ostringstream quiet;
  cli::TProgressLine(quiet, false).Show(0, 1, "Main.pas");
  EXPECT_EQ(quiet.str(), "");
  EXPECT_FALSE(cli::TProgressLine::CanShowOn(quiet));
}

}  // namespace
