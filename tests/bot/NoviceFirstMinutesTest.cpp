// A new player's first two minutes: the novice bot, standing in for one, lives through them on every
// map in every seed — the opening waves teach, they do not end the match.
#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>
#include <string>

#include "app/HeadlessRun.h"
#include "session/Report.h"
#include "support/TempDataFolder.h"
#include "support/UnderSanitizers.h"

namespace asedio {
namespace {

// Plays one headless bot match for each seed from 1 to 10 on each of three maps, and asks that it
// end by running out of game time. The maps are loaded once per test and shared by its seeds,
// while options and data folder are made afresh each time. A match that ends some other way is
// recorded and the loop goes on, so one run names every failing seed of a map.
constexpr int kNoviceSeeds = 10;
constexpr double kFirstMinutes = 120.0;

class NoviceFirstMinutes : public ::testing::TestWithParam<const char*> {};

TEST_P(NoviceFirstMinutes, TheNoviceLivesThroughTheFirstTwoMinutesInEverySeed) {
  if (test::kUnderSanitizers) GTEST_SKIP() << "whole bot matches run in the soak under the sanitizers";
  std::string error;
  const std::optional<GameMaps> maps = loadGameMaps(error);
  ASSERT_TRUE(maps) << error;
  for (int seed = 1; seed <= kNoviceSeeds; ++seed) {
    Options options;
    options.headless = true;
    options.bot = true;
    options.botSkill = "novice";
    options.seed = static_cast<std::uint64_t>(seed);
    options.map = GetParam();
    options.maxGameSeconds = kFirstMinutes;
    // Lives to the end of the loop body, so the folder outlasts the match that is given a path
    // inside it.
    const test::TempDataFolder data("novice-" + std::to_string(seed));
    options.dataDir = (data / "data").string();
    const MatchReport r = runHeadless(options, *maps);
    // Only the failure message uses this sum of the entries' second values: losses of 30 and 45
    // print as 75.
    const auto& lost = r.figures.healthLost;
    const int points = std::accumulate(lost.begin(), lost.end(), 0,
                                       [](int sum, const auto& entry) { return sum + entry.second; });
    EXPECT_EQ(r.end, "time_limit") << "seed " << seed << ": the novice fell after " << r.gameSeconds
                                   << " s in wave " << r.waves << " (" << points << " health lost)";
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedMaps, NoviceFirstMinutes, ::testing::Values("Pueblo", "Cuartel", "Cloacas"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace asedio
