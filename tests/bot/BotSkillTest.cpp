// The three skills play as differently as people do: over the same few matches the novice lands
// fewer than half its hits on heads, the regular more, the expert most, and the expert outlasts the
// novice.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/HeadlessRun.h"
#include "session/Report.h"
#include "support/TempDataFolder.h"

namespace asedio {
namespace {

struct SkillFigures {
  int headShots = 0;
  int hits = 0;
  double secondsAlive = 0.0;
  double headShare() const { return hits == 0 ? 0.0 : static_cast<double>(headShots) / hits; }
};

SkillFigures play(const char* skill, const GameMaps& maps) {
  SkillFigures figures;
  for (std::uint64_t seed : {1, 2, 3}) {
    Options options;
    options.headless = true;
    options.bot = true;
    options.botSkill = skill;
    options.map = "Pueblo";
    options.seed = seed;
    options.maxGameSeconds = 600.0;
    const test::TempDataFolder data(std::string("bot-skill-") + skill);
    options.dataDir = (data / "data").string();
    MatchReport report = runHeadless(options, maps);
    EXPECT_TRUE(report.bot.has_value());
    if (!report.bot) continue;
    figures.headShots += report.bot->headShots;
    figures.hits += report.bot->headShots + report.bot->bodyShots;
    figures.secondsAlive += report.gameSeconds;
  }
  return figures;
}

TEST(BotSkills, AimAndSurvivalRankNoviceRegularExpert) {
  std::string error;
  auto maps = loadGameMaps(error);
  ASSERT_TRUE(maps) << error;
  SkillFigures novice = play("novice", *maps);
  SkillFigures regular = play("regular", *maps);
  SkillFigures expert = play("expert", *maps);
  ASSERT_GT(novice.hits, 100);
  EXPECT_LT(novice.headShare(), 0.5);
  EXPECT_GT(regular.headShare(), novice.headShare());
  EXPECT_GT(expert.headShare(), regular.headShare());
  EXPECT_GT(expert.secondsAlive, novice.secondsAlive) << "the novice should fall in one of the ten-minute matches";
}

}  // namespace
}  // namespace asedio
