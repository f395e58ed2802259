// The figures of a verified match unlock what the game would have unlocked for them, and only that.
#include <gtest/gtest.h>

#include <algorithm>

#include "server/VerifiedAchievements.h"
#include "services/ScoreVarnholt.h"
#include "services/VarnholtCatalogue.h"

namespace asedio {
namespace {

using S = ScoreVarnholt;

// Feeds a map, waves and kills to achievementsProvedBy and compares the ids it returns, first at
// the edges of the thresholds and then against the catalogue. The ids are compared as a vector, so
// their order counts too.
TEST(VerifiedAchievements, KillsAndWavesMeetTheGamesThresholds) {
  // 19 waves and 49 kills fall one short of the first thresholds. 100 kills add the map's own
  // achievement, which an unknown map does not have.
  const struct {
    const char* map;
    int waves, kills;
    std::vector<std::string> ids;
  } cases[] = {
      {"Pueblo", 19, 49, {}},
      {"Pueblo", 1, 50, {S::achievement_fighter}},
      {"Pueblo", 1, 100, {S::achievement_fighter, S::achievement_village}},
      {"Cuartel", 20, 100, {S::achievement_fighter, S::achievement_headquarter, S::achievement_without_fear}},
      {"Cloacas", 30, 600,
       {S::achievement_fighter, S::achievement_sewers, S::achievement_zombie_assassin, S::achievement_without_fear,
        S::achievement_i_want_more}},
      {"a map of its own", 2, 100, {S::achievement_fighter}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(achievementsProvedBy(c.map, c.waves, c.kills), c.ids) << c.map << " " << c.waves << " " << c.kills;
  }
}

TEST(VerifiedAchievements, EveryOneProvedIsInTheCatalogue) {
  const GamesCatalogue catalogue = varnholtCatalogue();
  // Well past the figures in the table above, so that Cuartel yields all the ids tested there.
  for (const std::string& id : achievementsProvedBy("Cuartel", 40, 1000)) {
    EXPECT_TRUE(std::any_of(catalogue.achievements.begin(), catalogue.achievements.end(),
                            [&](const GamesAchievementInfo& a) { return a.id == id; }))
        << id;
  }
}

}  // namespace
}  // namespace asedio
