// The black market as the match scene builds it: bound to the hub, hidden at the start, its zone
// touched by the player alone.
#include <gtest/gtest.h>

#include "content/MatchScene.h"
#include "content/hud/BlackMarketHud.h"
#include "content/hud/ShopHud.h"
#include "content/hud/UiBuild.h"
#include "maps/TestMap.h"
#include "match/GameLayers.h"
#include "match/GameManager.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/providers/Providers.h"
#include "platform/providers/RewardedVideos.h"
#include "platform/ui/Text.h"
#include "player/ManagerWepaons.h"
#include "shops/ComprarArma.h"
#include "shops/TiendaEspecial.h"
#include "support/ScriptedRewardedVideos.h"

namespace asedio {
namespace {

// Builds the black market in two ways: alone on a bare hub, with or without the shop, and inside a
// whole match scene. The first two tests read the handles returned by the builders and compare
// them with what the hub holds. The last one registers a scene, loads it, and takes a prize from
// opening the panel to handing the weapon back. Here the world is the first member, so it is
// destroyed after the handles that refer to its objects.
struct Built {
  World world;
  GameManager* game = nullptr;
  ShopHud shop;
  BlackMarketHud market;

  explicit Built(bool withShop) {
    // Stays open for the whole build: the hub is added before the market exists, yet a test
    // expects it to have found the market's control without a frame being run.
    World::BuildScope scope(world);
    nameGameLayers(world);
    game = &world.createObject("GameManager").addComponent<GameManager>();
    SceneObject& hud = makeCanvas(world, "HUD");
    // The shop comes first because the market hangs its own button under the shop's panel; without
    // a shop that button is left empty.
    if (withShop) shop = buildShopHud(world, hud, *game);
    market = buildBlackMarketHud(world, hud, *game);
  }
};

TEST(BlackMarketHud, BindsTheHubAndStartsHidden) {
  Built b(true);
  GameManager& game = *b.game;
  EXPECT_EQ(game.HudTiendaEspecial.get(), b.market.panel.get());
  EXPECT_EQ(game.controlTiendaEspecial.get(), b.market.tienda.get()) << "found by the hub at its creation";
  EXPECT_EQ(b.market.tienda->StateTiendaEspecial(), TiendaEspecial::state::esperando);
  EXPECT_EQ(b.market.tienda->gameManager.get(), &game);
  EXPECT_EQ(b.market.tienda->imagenAnimacion.size(), 3u);
  EXPECT_FALSE(b.market.panel->activeSelf());
  EXPECT_FALSE(b.market.accesoControl->activeSelf());
  EXPECT_FALSE(b.market.tiempo->activeSelf());

  EXPECT_EQ(game.panelUIPrize.get(), b.market.panelPrize.get()) << "the money prize over the shop is this one";
  EXPECT_FALSE(game.panelUIPrize->activeSelf());
  ASSERT_TRUE(game.textUIPanelPrize);

  ASSERT_TRUE(b.market.botonTienda);
  EXPECT_EQ(b.market.botonTienda->transform().parent(), &game.HudTienda->transform()) << "an item of the shop panel";
  auto* item = b.market.botonTienda->getComponent<ComprarArma>();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->precioArma, 0);
}

TEST(BlackMarketHud, ZoneSitsWhereAskedAndTouchesOnlyThePlayer) {
  Built b(false);
  EXPECT_FALSE(b.market.botonTienda) << "no shop, no shop item";
  EXPECT_EQ(b.market.zona->transform().position(), BlackMarketHudSpec{}.zona.center);
  // Read from the zone itself, so the collision checks follow whatever layer the builder gave it.
  const int layer = b.market.zona->layer();
  PhysicsWorld& physics = b.world.system<PhysicsWorld>();
  EXPECT_TRUE(physics.layersCollide(layer, layers::kPlayer));
  EXPECT_FALSE(physics.layersCollide(layer, layers::kZombi));
  EXPECT_FALSE(physics.layersCollide(layer, layers::kBodyZombi));
}

// The match scene with the black market added the way the lead's builder is asked to add it.
TEST(BlackMarketHud, ComposesWithTheMatchScene) {
  World world;
  // Set before the scene is loaded, so the provider is already in place when the builders run.
  world.system<Providers>().setRewardedVideos(std::make_unique<ScriptedRewardedVideos>());
  world.registerScene(7, "CuartelConMercado", [](World& w) {
    MapLayout map = testMapLayout();
    buildMatchScene(w, map);
    SceneObject* hud = w.findObject(match_names::kHud, true);
    GameManager* game = w.findFirst<GameManager>(true);
    // A fatal assertion here leaves only the lambda; the test body carries on after the load with
    // checks of its own.
    ASSERT_TRUE(hud && game);
    // Each panel is added only if the hub has none, so the scene ends up with one of each whether
    // or not buildMatchScene made them.
    if (!game->HudTienda) buildShopHud(w, *hud, *game, {map.shopZone});
    if (!game->HudTiendaEspecial) buildBlackMarketHud(w, *hud, *game, {map.blackMarketZone});
  });
  ASSERT_TRUE(world.loadSceneNow(7));
  world.runFrames(2);

  GameManager& game = *world.findFirst<GameManager>(true);
  ASSERT_TRUE(game.controlTiendaEspecial) << "the hub found the panel at its creation";
  EXPECT_EQ(game.controlTiendaEspecial->StateTiendaEspecial(), TiendaEspecial::state::esperando);
  EXPECT_EQ(game.controlTiendaEspecial->gameManager.get(), &game);

  // The prize reaches the match's own catalogue; when it is handed back the wait is due.
  game.ActiveTiendaEspecial();
  ASSERT_TRUE(game.HudTiendaEspecial->activeSelf());
  // Fixes the current and previous choice at the first entry, so the prize does not vary between
  // runs; the check below expects it to be GunB.
  game.controlTiendaEspecial->seleccion = game.controlTiendaEspecial->seleccionAnterior = 0;
  game.controlTiendaEspecial->StateTiendaEspecial(TiendaEspecial::state::animacion);
  // Time enough for the animation to finish and the weapon to reach the player's hands.
  world.runFrames(200);
  ASSERT_TRUE(game.managerWeapons);
  EXPECT_EQ(game.managerWeapons->GetArmaJugador()->name, "GunB");
  // The panel is closed while the player still holds the prize; the wait is checked only after
  // FinArmaEspecial has taken the weapon back.
  game.DesactivaTiendaEspecial();
  game.managerWeapons->FinArmaEspecial();
  EXPECT_TRUE(game.GetTiendaEspecial());
  EXPECT_TRUE(game.EsperaTiempoEspecial());
}

}  // namespace
}  // namespace asedio
