// The window runs that end with the pause menu open (ASEDIO_WINDOW_LEAVE names their folder): one by
// closing the window, one by SIGTERM; each saved the two settings changed in the open menu.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/base/Log.h"
#include "platform/prefs/PrefsStore.h"

namespace asedio::test {
namespace {

class WindowLeaveRunTest : public ::testing::TestWithParam<const char*> {};

TEST_P(WindowLeaveRunTest, TheOpenPauseMenusChangesWereSaved) {
  const char* dir = std::getenv("ASEDIO_WINDOW_LEAVE");
  if (!dir) GTEST_SKIP() << "no window run to check (set by the window.xvfb_screenshots ctest case)";
  const std::filesystem::path data = std::filesystem::path(dir) / GetParam() / "data";
  ASSERT_TRUE(std::filesystem::exists(data / "prefs.db")) << data;
  Log log;
  PrefsStore prefs = PrefsStore::open(data, log);
  EXPECT_EQ(prefs.getInt("AutoApuntado", -1), 0) << "the AUTOAPUNTADO toggle was lost";
  EXPECT_EQ(prefs.getInt("TypeControl", -1), 2) << "the layout chosen was lost";
}

INSTANTIATE_TEST_SUITE_P(Ends, WindowLeaveRunTest, ::testing::Values("closed", "stopped"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace asedio::test
