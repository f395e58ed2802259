// The balance the maps and difficulties are tuned to, checked with the bot over a few seeds: where
// the regular bot falls at NORMAL and DIFÍCIL, where the novice falls, how the first wave opens and
// what share of kills the black market's weapons make. docs/balance.md has the full grid (ten seeds,
// the expert and FÁCIL too) these bands come from.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/HeadlessRun.h"
#include "session/Report.h"
#include "match/DifficultyLevel.h"
#include "support/TempDataFolder.h"
#include "support/UnderSanitizers.h"

namespace asedio {
namespace {

using test::kUnderSanitizers;

constexpr int kSeeds = 3;
// Past the last wave any band allows at the pace of the shipped maps: a run still alive then has
// said all the test needs.
constexpr double kLongestRunSeconds = 1800.0;

MatchReport play(GameMaps maps, const std::string& map, const char* skill, const char* difficulty, int seed) {
  maps.difficulty = difficultyNamed(difficulty);
  Options options;
  options.headless = true;
  options.bot = true;
  options.botSkill = skill;
  options.seed = static_cast<std::uint64_t>(seed);
  options.map = map;
  options.maxGameSeconds = kLongestRunSeconds;
  const test::TempDataFolder data("balance-" + map + "-" + skill + "-" + difficulty + "-" + std::to_string(seed));
  options.dataDir = (data / "data").string();
  MatchReport report = runHeadless(options, maps);
  EXPECT_EQ(report.difficulty, difficulty);
  return report;
}

int median(std::vector<int> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct Band {
  const char* skill;
  const char* difficulty;
  int lowest;   // the median wave the player falls in, at least
  int highest;  // and at most
};

// The regular bot falls in waves 8-15 at NORMAL and at 8 or earlier at DIFÍCIL; the novice in 3-7.
constexpr Band kBands[] = {
    {"regular", "normal", 8, 15},
    {"regular", "dificil", 1, 8},
    {"novice", "normal", 3, 7},
};

class BalanceBands : public ::testing::TestWithParam<const char*> {};

TEST_P(BalanceBands, TheBotFallsInItsBandsTheFirstWaveIsACrowdAndPrizesAreATreat) {
  if (kUnderSanitizers) GTEST_SKIP() << "whole bot matches run in the soak under the sanitizers";
  std::string error;
  const std::optional<GameMaps> maps = loadGameMaps(error);
  ASSERT_TRUE(maps) << error;
  for (const Band& band : kBands) {
    SCOPED_TRACE(std::string(band.skill) + " at " + band.difficulty);
    std::vector<int> waves;
    int specialKills = 0, allKills = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
      const MatchReport r = play(*maps, GetParam(), band.skill, band.difficulty, seed);
      waves.push_back(r.waves);
      if (std::string(band.skill) != "regular" || std::string(band.difficulty) != "normal") continue;
      // The regular bot at NORMAL: the first wave lasts 40-75 s with four zombies out at once at some
      // point, and the black market's weapons make at most 35 % of the kills.
      const MatchFigures& f = r.figures;
      ASSERT_GE(f.waves.size(), 2u) << "seed " << seed;
      const double firstWave = f.waves[1].start - f.waves[0].start;
      EXPECT_GE(firstWave, 40.0) << "seed " << seed;
      EXPECT_LE(firstWave, 75.0) << "seed " << seed;
      EXPECT_GE(f.waves[0].mostAlive, 4) << "seed " << seed << ": never four zombies out at once in the first wave";
      for (const auto& [weapon, kills] : f.killsByWeapon) {
        allKills += kills;
        if (weapon == "GunB" || weapon == "MiniGun" || weapon == "Laser") specialKills += kills;
      }
    }
    const int m = median(waves);
    EXPECT_GE(m, band.lowest) << "median wave " << m;
    EXPECT_LE(m, band.highest) << "median wave " << m;
    EXPECT_LE(specialKills * 100, allKills * 35) << specialKills << " of " << allKills << " kills by special weapons";
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedMaps, BalanceBands, ::testing::Values("Pueblo", "Cuartel", "Cloacas"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace asedio
