// A headless match's figures agree with its counters: every kill has a weapon or is a video prize,
// the money held is what came in less what went out, and each wave has its start.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <string>

#include <nlohmann/json.hpp>

#include "app/HeadlessRun.h"
#include "content/GameScenes.h"
#include "match/GameManager.h"
#include "match/MatchStats.h"
#include "support/TempDataFolder.h"

namespace asedio {
namespace {

class FiguresOnMap : public ::testing::TestWithParam<const char*> {};

int sum(const std::map<std::string, int>& m) {
  return std::accumulate(m.begin(), m.end(), 0, [](int s, const auto& e) { return s + e.second; });
}

TEST_P(FiguresOnMap, AddUpToTheMatchCounters) {
  std::string error;
  auto maps = loadGameMaps(error);
  ASSERT_TRUE(maps) << error;
  Options options;
  options.headless = true;
  options.bot = true;
  options.seed = 3;
  options.map = GetParam();
  options.maxGameSeconds = 400.0;
  const test::TempDataFolder data("figures");
  options.dataDir = (data / "data").string();
  const MatchReport report = runHeadless(options, *maps);
  const MatchFigures& f = report.figures;

  ASSERT_GE(report.waves, 2) << "the bot should clear a wave in this time";
  EXPECT_EQ(sum(f.killsByWeapon) + f.prizeMoneyDraws, report.kills);
  EXPECT_EQ(GameManager{}.dinero + f.moneyEarned - f.moneySpent, report.money);
  EXPECT_GE(f.moneyEarned, f.prizeMoney);

  ASSERT_EQ(static_cast<int>(f.waves.size()), report.waves);
  EXPECT_EQ(f.waves.front().start, 0.0);
  for (std::size_t i = 1; i < f.waves.size(); ++i) EXPECT_GT(f.waves[i].start, f.waves[i - 1].start);
  int waveKills = 0, waveHealth = 0;
  for (const WaveFigures& w : f.waves) waveKills += w.kills, waveHealth += w.healthLost;
  EXPECT_EQ(waveKills, sum(f.killsByWeapon));
  EXPECT_EQ(waveHealth, sum(f.healthLost));
  // Every wave but the one the run ended in (it may have ended before that wave's first spawn) has had
  // zombies out at some moment.
  for (std::size_t i = 0; i + 1 < f.waves.size(); ++i) EXPECT_GE(f.waves[i].mostAlive, 1) << "wave " << i + 1;

  // A sample at 0 s and one every 30 game seconds after; the last is the money at the end or close.
  EXPECT_EQ(f.moneySamples.size(), static_cast<std::size_t>(report.gameSeconds / kMoneySampleSeconds) + 1);
  EXPECT_EQ(f.moneySamples.front(), GameManager{}.dinero);
  // A first gun bought means a gun among the purchases, in a wave the match reached.
  int guns = 0;
  for (const auto& [item, times] : f.purchases) {
    if (isShopGun(item)) guns += times;
  }
  EXPECT_EQ(f.firstGunWave == 0, guns == 0);
  EXPECT_LE(f.firstGunWave, report.waves);

  const nlohmann::json j = nlohmann::json::parse(reportJson(report));
  for (const char* field : {"wave_starts", "kills_by_weapon", "prizes", "money_earned", "money_spent", "health_lost",
                            "first_gun_wave"}) {
    EXPECT_TRUE(j.contains(field)) << field;
  }
  EXPECT_EQ(j["wave_starts"].size(), f.waves.size());
  EXPECT_EQ(j["money_earned"], f.moneyEarned);
}

INSTANTIATE_TEST_SUITE_P(ShippedMaps, FiguresOnMap, ::testing::Values("Pueblo", "Cuartel", "Cloacas"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace asedio
