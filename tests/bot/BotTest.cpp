// The bot plays a real map through the player's inputs: it clears waves, and the same seed plays the
// same match.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/HeadlessRun.h"
#include "bot/Bot.h"
#include "content/GameScenes.h"
#include "match/GameManager.h"
#include "platform/core/World.h"
#include "player/ManagerWepaons.h"
#include "support/TempDataFolder.h"

namespace asedio {
namespace {

Options botOptions(double seconds, const test::TempDataFolder& data) {
  Options options;
  options.headless = true;
  options.bot = true;
  options.seed = 7;
  options.maxGameSeconds = seconds;
  options.dataDir = (data / "data").string();
  return options;
}

// One map a test, so ctest runs them side by side: a sanitizer build takes 25 s a map.
class BotOnMap : public ::testing::TestWithParam<const char*> {};

TEST_P(BotOnMap, ClearsTheFirstWave) {
  std::string error;
  auto maps = loadGameMaps(error);
  ASSERT_TRUE(maps) << error;
  const test::TempDataFolder data("bot");
  Options options = botOptions(300.0, data);
  options.map = GetParam();
  MatchReport report = runHeadless(options, *maps);
  EXPECT_GE(report.waves, 2);
  EXPECT_GE(report.kills, 20);
  EXPECT_EQ(report.score, 200 * report.kills + 5000 * (report.waves - 1));
}

INSTANTIATE_TEST_SUITE_P(ShippedMaps, BotOnMap, ::testing::Values("Pueblo", "Cuartel", "Cloacas"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The bot shops within the first half minute, and the shop pauses the match: the limit still counts
// game seconds, so the run takes more frames than the limit's.
TEST(Bot, TheGameSecondsLimitCountsGameTimeNotFrames) {
  std::string error;
  auto maps = loadGameMaps(error);
  ASSERT_TRUE(maps) << error;
  const test::TempDataFolder data("bot");
  Options options = botOptions(30.0, data);
  MatchReport report = runHeadless(options, *maps);
  ASSERT_EQ(report.end, "time_limit");
  EXPECT_NEAR(report.gameSeconds, 30.0, 1.0 / 60.0);
  EXPECT_GT(report.frames, 30 * 60) << "no pause in the first half minute: the test shows nothing";
}

TEST(Bot, TheSameSeedPlaysTheSameMatch) {
  std::string error;
  auto maps = loadGameMaps(error);
  ASSERT_TRUE(maps) << error;
  const test::TempDataFolder firstData("bot"), secondData("bot");
  std::string first = reportJson(runHeadless(botOptions(120.0, firstData), *maps));
  std::string second = reportJson(runHeadless(botOptions(120.0, secondData), *maps));
  EXPECT_EQ(first, second);
}

// Ten minutes of play on the barracks: the bot looks at the pause menu once, goes shopping, watches
// the money video and draws a special weapon at the black market, all by tapping the controls. The
// black market comes on the way, from a shop visit it made to spend its pay, not as a first errand.
TEST(Bot, ShopsWatchesVideosAndVisitsTheBlackMarket) {
  std::string error;
  auto maps = loadGameMaps(error);
  ASSERT_TRUE(maps) << error;
  WorldConfig config;
  config.seed = 3;
  const test::TempDataFolder data("bot-errands");
  config.dataDir = data / "data";
  {
    World world(config);
    registerGameScenes(world, *maps);
    world.loadSceneNow(kSceneCuartel);
    Bot& bot = world.system<Bot>();
    bool heldSpecial = false;
    double firstBlackMarket = -1.0;
    int shopVisitsBefore = 0;
    for (int i = 0; i < 60 * 600; ++i) {
      world.step();
      GameManager* game = world.findFirst<GameManager>(true);
      if (firstBlackMarket < 0.0 && game && game->HudTiendaEspecial && game->HudTiendaEspecial->activeInHierarchy()) {
        firstBlackMarket = world.time().timeAsDouble();
        shopVisitsBefore = bot.shopVisits();
      }
      auto* weapons = world.findFirst<ManagerWepaons>(true);
      if (weapons && weapons->GetArmaJugador() && weapons->GetArmaJugador()->EsEspecial) heldSpecial = true;
    }
    EXPECT_EQ(bot.pauseVisits(), 1);
    EXPECT_FALSE(world.findFirst<GameManager>(true)->IsPausedGame()) << "it went back to the match";
    EXPECT_GE(bot.shopVisits(), 1);
    EXPECT_GE(bot.videosWatched(), 1);
    EXPECT_GE(bot.blackMarketVisits(), 1);
    EXPECT_TRUE(heldSpecial) << "the black market's draw handed over a special weapon";
    EXPECT_GT(firstBlackMarket, 20.0) << "not a free prize in the match's first seconds";
    EXPECT_GE(shopVisitsBefore, 1) << "it went on to the black market from a shop visit";
    EXPECT_GT(world.findFirst<GameManager>(true)->GetDeadsZombi(), 20);
  }
}

}  // namespace
}  // namespace asedio
