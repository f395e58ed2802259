// The shop in a whole match scene on the test map: the player walks into the zone, opens the shop
// (the match pauses), buys the Thompson, closes it (the match resumes).
#include <gtest/gtest.h>

#include "content/MatchScene.h"
#include "content/hud/ShopHud.h"
#include "maps/TestMap.h"
#include "match/GameManager.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "player/ManagerWepaons.h"
#include "support/ScreenPoints.h"

namespace asedio::test {
namespace {

constexpr int kScene = 2;

// The match scene with the shop; once the match scene builds the shop itself it is not built twice.
void registerShopMatch(World& world) {
  world.registerScene(kScene, "Cuartel", [](World& w) {
    MapLayout map = testMapLayout();
    buildMatchScene(w, map);
    GameManager* game = w.findFirst<GameManager>(true);
    SceneObject* hud = w.findObject(match_names::kHud, true);
    ASSERT_TRUE(game && hud);
    if (!game->HudTienda) buildShopHud(w, *hud, *game, {map.shopZone});
  });
}

TEST(ShopMatch, WalkInOpenBuyTheThompsonCloseAndPlayOn) {
  World world;
  registerShopMatch(world);
  ASSERT_TRUE(world.loadSceneNow(kScene));
  world.runFrames(5);
  GameManager& game = *world.findFirst<GameManager>(true);
  SceneObject& player = *world.findObject(match_names::kPlayer, true);
  SceneObject& acceso = *world.findObject(shop_names::kAcceso, true);
  UiSystem& ui = world.system<UiSystem>();
  EXPECT_FALSE(acceso.activeSelf());

  const MapZone zona = testMapLayout().shopZone;
  player.transform().setPosition({zona.center.x, 0.05f, zona.center.z});
  ASSERT_TRUE([&] {
    for (int i = 0; i < 30 && !acceso.activeSelf(); ++i) world.step();
    return acceso.activeSelf();
  }());

  ui.click(centre(acceso));
  ASSERT_TRUE(game.HudTienda->activeSelf());
  EXPECT_TRUE(game.IsPausedGame());
  EXPECT_EQ(world.time().timeScale(), 0.f);

  game.dinero = 500;
  SceneObject& thompson = *world.findObject(std::string(shop_names::kBotonPrefijo) + "Thompso", true);
  ui.click(centre(thompson));
  EXPECT_LT(game.dinero, 500);
  if (game.managerWeapons && game.managerWeapons->Thonpson) {
    EXPECT_EQ(game.managerWeapons->GetArmaJugador(), game.managerWeapons->Thonpson);
    EXPECT_FALSE(game.ButtonThompso->interactable);
  }

  ui.click(centre(*world.findObject(shop_names::kSalir, true)));
  EXPECT_FALSE(game.HudTienda->activeSelf());
  EXPECT_FALSE(game.IsPausedGame());
  EXPECT_EQ(world.time().timeScale(), 1.f);
  const double before = world.time().timeAsDouble();
  world.runFrames(10);
  EXPECT_GT(world.time().timeAsDouble(), before);
}

}  // namespace
}  // namespace asedio::test
