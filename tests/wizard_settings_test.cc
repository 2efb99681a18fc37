/*
 * Checks the folder history helpers: adding puts the newest first, keeps at most ten, and lets
 * neither an empty name nor a folder already listed in any case become the newest entry.
 */
#include "wrapsmith/wizard_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/rtl/history_list.h"

using testing::ElementsAre;

namespace {

TEST(DirHistory, NewestFirstAtMostTenAndEachFolderOnceWhateverItsCase) {
  std::vector<std::string> history;
  for (int i = 0; i < 11; ++i) rtl::AddToHistory(history, "/d" + std::to_string(i));
  EXPECT_THAT(history, ElementsAre("/d10", "/d9", "/d8", "/d7", "/d6", "/d5", "/d4", "/d3", "/d2", "/d1"));
  rtl::AddToHistory(history, "/D5");  // present: not moved, nothing added
  rtl::AddToHistory(history, "");
  EXPECT_EQ(history.front(), "/d10");
  EXPECT_EQ(history.size(), 10u);
}

TEST(DirHistory, ValueKeepsLineBreaksAndBackslashesOfFolders) {
  // The entries hold a space, a literal backslash-n, a real line feed and a trailing carriage
  // return, and each must come back unchanged.
  const std::vector<std::string> history = {"/a b", "C:\\out\\n", "/odd\nname", "/cr\r"};
  const std::string value = rtl::HistoryToSetting(history);
  EXPECT_EQ(value.find('\n'), std::string::npos);
  EXPECT_EQ(value.find('\r'), std::string::npos);
  EXPECT_EQ(rtl::HistoryFromSetting(value), history);
  EXPECT_TRUE(rtl::HistoryFromSetting("").empty());
}

}  // namespace
