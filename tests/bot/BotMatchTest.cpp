// Whole bot matches on the three shipped maps, to the player's death: past the first special wave,
// and the same report byte for byte when the match is played again.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/HeadlessRun.h"
#include "session/Report.h"
#include "support/TempDataFolder.h"
#include "support/UnderSanitizers.h"

namespace asedio {
namespace {

using test::kUnderSanitizers;

class BotMatch : public ::testing::TestWithParam<const char*> {};

TEST_P(BotMatch, ReachesTheFifthWaveDiesAndPlaysTheSameTwice) {
  // A match to the end is half an hour of game time: minutes of wall time under the sanitizers, whose
  // bot matches run in scripts/soak instead.
  if (kUnderSanitizers) GTEST_SKIP() << "whole bot matches run in the soak under the sanitizers";
  std::string error;
  auto maps = loadGameMaps(error);
  ASSERT_TRUE(maps) << error;
  Options options;
  options.headless = true;
  options.bot = true;
  options.botSkill = "novice";
  options.seed = 1;
  options.map = GetParam();
  options.maxGameSeconds = 3600.0;
  const test::TempDataFolder firstData("bot-match"), secondData("bot-match");

  options.dataDir = (firstData / "data").string();
  MatchReport first = runHeadless(options, *maps);
  options.dataDir = (secondData / "data").string();
  MatchReport second = runHeadless(options, *maps);

  EXPECT_GE(first.waves, 5);
  EXPECT_EQ(first.end, "player_died");
  EXPECT_EQ(reportJson(first), reportJson(second));
}

INSTANTIATE_TEST_SUITE_P(ShippedMaps, BotMatch, ::testing::Values("Pueblo", "Cuartel", "Cloacas"));

}  // namespace
}  // namespace asedio
