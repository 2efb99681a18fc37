#include "cli/progress_line.h"

#include <gtest/gtest.h>

#include <sstream>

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
  EXPECT_EQ(err.str(), "\r\033[K[1/2] Main.pas\r\033[K[2/2] Data/DataMod.pas\r\033[K\r\033[K[2/2] again\r\033[K");
  std::ostringstream quiet;
  cli::TProgressLine(quiet, false).Show(0, 1, "Main.pas");
  EXPECT_EQ(quiet.str(), "");
  EXPECT_FALSE(cli::TProgressLine::CanShowOn(quiet));
}

}  // namespace
