// What the match's figures count of the player's lost health: the points that landed, by source.
#include <map>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "match/MatchStats.h"
#include "player/PlayerRig.h"

namespace asedio::test {
namespace {

struct HarmCase {
  const char* name;
  int startHealth;
  int cost;
  HarmSource source;  // Radiation goes through the radiation hit, the others through damange
  std::map<std::string, int> counted;
};
void PrintTo(const HarmCase& c, std::ostream* os) { *os << c.name; }

class HealthLost : public PlayerRig, public ::testing::WithParamInterface<HarmCase> {};

TEST_P(HealthLost, CountsThePointsThatLandedUnderTheirSource) {
  const HarmCase& c = GetParam();
  MatchStats& stats = world.system<MatchStats>();
  settle();
  health->live = c.startHealth;
  if (c.source == HarmSource::Radiation) {
    health->damangeRadiactividad();
  } else {
    health->damange(c.cost, c.source);
  }
  // A second hit inside the protection time does not land, and is not counted.
  if (c.source != HarmSource::Radiation) health->damange(c.cost, c.source);
  EXPECT_EQ(stats.healthLostBySource(), c.counted);
  int perWave = 0;
  for (const WaveFigures& w : stats.waves()) perWave += w.healthLost;
  int total = 0;
  for (const auto& [source, points] : c.counted) total += points;
  EXPECT_EQ(perWave, total);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, HealthLost,
    ::testing::Values(HarmCase{"bite", 10, 1, HarmSource::Bite, {{"bite", 1}}},
                      HarmCase{"window_bite", 10, 1, HarmSource::WindowBite, {{"window_bite", 1}}},
                      HarmCase{"monk_fire", 10, 3, HarmSource::MonkFire, {{"monk_fire", 3}}},
                      HarmCase{"radiation", 10, 1, HarmSource::Radiation, {{"radiation", 1}}},
                      // Health never goes below 0: a fireball of 3 into 2 points takes 2.
                      HarmCase{"fire_past_death", 2, 3, HarmSource::MonkFire, {{"monk_fire", 2}}}),
    [](const ::testing::TestParamInfo<HarmCase>& info) { return std::string(info.param.name); });

TEST_F(PlayerRig, AMatchWithoutFiguresCountsNothing) {
  settle();
  health->damange(1, HarmSource::Bite);
  EXPECT_EQ(matchStats(world), nullptr);
  EXPECT_EQ(health->live, 9);
}

}  // namespace
}  // namespace asedio::test
