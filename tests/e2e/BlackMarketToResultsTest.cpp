// A whole match on the offline providers: a finished rewarded video opens the black market's draw,
// the prize is used up and the wait begins; then the player dies, the results reveal, the total goes
// to the local leaderboard, the settings are saved and the menu loads; analytics has the level events.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/GameScenes.h"
#include "content/MatchScene.h"
#include "content/hud/BlackMarketHud.h"
#include "match/GameManager.h"
#include "platform/core/World.h"
#include "platform/input/VirtualInput.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/providers/GamesDatabase.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "player/ManagerWepaons.h"
#include "player/PlayerHealth.h"
#include "services/SocialGooglePlay.h"
#include "shops/TiendaEspecial.h"
#include "support/ScreenPoints.h"
#include "support/TempDataFolder.h"

namespace asedio::test {
namespace {

class BlackMarketToResults : public ::testing::Test {
 protected:
  void SetUp() override {
    WorldConfig config;
    config.seed = 5;
    config.dataDir = dir;
    world = std::make_unique<World>(config);
    registerGameScenes(*world, testGameMaps());
    ASSERT_TRUE(world->loadSceneNow(kSceneCuartel));
    world->runFrames(2);
  }
  void TearDown() override { world.reset(); }
  bool runUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
      world->step();
      if (done()) return true;
    }
    return false;
  }
  SceneObject& named(const char* name) { return *world->findObject(name, true); }

  test::TempDataFolder scratch{"e2e-results"};
  std::filesystem::path dir = scratch / "data";
  std::unique_ptr<World> world;
};

TEST_F(BlackMarketToResults, SpecialWeaponThenDeathThenResultsLeaderboardSettingsAndMenu) {
  GameManager& game = *world->findFirst<GameManager>(true);
  ManagerWepaons& weapons = *world->findFirst<ManagerWepaons>(true);
  UiSystem& ui = world->system<UiSystem>();
  ASSERT_TRUE(SocialGooglePlay::instanceSocialGooglePlay);
  SocialGooglePlay::instanceSocialGooglePlay->SingIn();
  world->runFrames(2);
  ASSERT_TRUE(SocialGooglePlay::instanceSocialGooglePlay->IsPlayerConnect());

  // Into the black market's zone, open it, watch the video to its end.
  SceneObject& player = named("Player");
  const MapZone zone = testGameMaps().of("Cuartel")->blackMarketZone;
  player.transform().setPosition({zone.center.x, 0.05f, zone.center.z});
  SceneObject& acceso = named(black_market_names::kAcceso);
  ASSERT_TRUE(runUntil([&] { return acceso.activeInHierarchy(); }, 60));
  ui.click(centre(acceso));
  ASSERT_TRUE(game.HudTiendaEspecial->activeSelf());
  ASSERT_TRUE(game.IsPausedGame());
  ui.click(centre(named(black_market_names::kVideoBoton)));
  // The offline video counts five real seconds, then the draw runs and hands out the prize.
  ASSERT_TRUE(runUntil([&] { return weapons.GetArmaJugador() && weapons.GetArmaJugador()->EsEspecial; }, 60 * 40));
  ui.click(centre(named(black_market_names::kSalir)));
  ASSERT_FALSE(game.HudTiendaEspecial->activeSelf());
  ASSERT_FALSE(game.IsPausedGame());

  // Use the special weapon up: it goes back, and the black market's wait begins.
  weapons.GetArmaJugador()->municion = 3;
  VirtualInput& input = world->virtualInput();
  int frame = 0;
  bool handedBack = runUntil(
      [&] {
        input.setDeviceButton("Fire1", ++frame % 4 < 2);
        return !weapons.GetArmaJugador()->EsEspecial;
      },
      60 * 20);
  input.setDeviceButton("Fire1", false);
  ASSERT_TRUE(handedBack);
  world->runFrames(2);
  EXPECT_TRUE(game.EsperaTiempoEspecial() || !game.GetTiendaEspecial()) << "the black market waits now";

  // The player dies; the results reveal, submit and return to the menu.
  PlayerHealth& health = *world->findFirst<PlayerHealth>(true);
  health.live = 1;
  health.timer = 10.f;
  health.damange(1);
  ASSERT_FALSE(health.IsLive());
  const int total = game.GetScorePlayer() + game.GetDeadsZombi() + game.GetDineroPlayer() + game.GetWavesPlayer();
  ASSERT_TRUE(runUntil([&] { return world->loadedSceneIndex() == kSceneMenu; }, 60 * 60)) << "the menu loads";

  GamesDatabase db = GamesDatabase::open(dir, world->log());
  bool found = false;
  for (const std::string& board : db.leaderboardsWithScores()) {
    for (const auto& entry : db.bestScores(board, 10)) found |= entry.score == total;
  }
  EXPECT_TRUE(found) << "the total " << total << " is in games.db";

  PrefsStore prefs = PrefsStore::open(dir, world->log());
  const int won = prefs.getInt("ArmaEspecialUno") + prefs.getInt("ArmaEspecialDos") + prefs.getInt("ArmaEspecialTres");
  EXPECT_EQ(won, 1) << "the special weapon won is in the saved settings";

  std::ifstream analytics(dir / "analytics.jsonl");
  std::stringstream lines;
  lines << analytics.rdbuf();
  EXPECT_NE(lines.str().find("\"event\":\"level_start\",\"level\":\"Cuartel\",\"number\":1"), std::string::npos);
}

}  // namespace
}  // namespace asedio::test
