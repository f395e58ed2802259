// Whole-match radiation on the test map: the player buys the Browning, blows a radioactive zombie
// apart at close range, radiation starts and costs a point after 5 s; a second burst while it lasts
// changes nothing; with the mask bought and worn the rest of it is harmless.
#include <gtest/gtest.h>

#include <cmath>

#include "content/GameScenes.h"
#include "content/MatchScene.h"
#include "content/hud/RadiationHud.h"
#include "content/WeaponCatalogue.h"
#include "e2e/MatchWorld.h"
#include "horde/EnemyHealth.h"
#include "platform/input/VirtualInput.h"
#include "platform/kit/FirstPersonController.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "player/FundidoRadiactividad.h"
#include "player/ManagerWepaons.h"
#include "player/PlayerShooting.h"

namespace asedio::test {
namespace {

// The match scene with its weapons and its radiation HUD. Until the match scene makes these calls
// itself, the scene is built again here with them made at the end of the builder.
void ensureRadiationHud(MatchWorld& m) {
  auto* catalogue = m.world.findFirst<ManagerWepaons>(true);
  const bool shooting = catalogue && catalogue->Colt;
  const bool radiation = m.world.findObject(radiation_names::kOverlay, true) != nullptr;
  if (shooting && radiation) return;
  m.world.registerScene(kSceneCuartel, "Cuartel", [map = *testGameMaps().of("Cuartel"), shooting, radiation](World& w) {
    buildMatchScene(w, map);
    SceneObject& player = *w.findObject(match_names::kPlayer, true);
    SceneObject& hud = *w.findObject(match_names::kHud, true);
    SceneObject& hub = *w.findObject(match_names::kGameManager, true);
    if (!shooting) addShootingToMatch(w, hud, player, *player.findChild(match_names::kCamera), hub);
    if (!radiation) buildRadiationHud(w, hud, *hub.getComponent<GameManager>(), player);
  });
  m.world.loadSceneNow(kSceneCuartel);
}

class RadiationFlow : public ::testing::Test {
 protected:
  MatchWorld m;

  void SetUp() override {
    ensureRadiationHud(m);
    m.world.step();
    GameManager& game = m.game();
    game.dinero = 1000;
    game.CompraObjeto("Browning", 280);
    ASSERT_EQ(shooting().arma->name, "Browning");
    ASSERT_TRUE(shooting().arma->DestrozaZombi);
  }

  PlayerShooting& shooting() { return *m.world.findFirst<PlayerShooting>(true); }
  SceneObject& camera() { return *m.player().findChild(match_names::kCamera); }
  FundidoRadiactividad& overlay() {
    return *m.world.findObject(radiation_names::kOverlay, true)->getComponent<FundidoRadiactividad>();
  }

  // A radioactive zombie from the director's template, just come out 2.5 m ahead of the player.
  EnemyHealth& radioactiveZombieAhead() {
    SceneObject& plantilla = *m.director().zombiRadiactivo;
    auto& movement = *plantilla.getComponent<MovimientoZombi>();
    movement.player = &m.player();
    movement.playerTransForm = &m.player();
    glm::vec3 ahead = m.player().transform().position() + 2.5f * m.player().transform().forward();
    ahead.y = m.player().transform().position().y;
    SceneObject& zombie = m.world.instantiate(plantilla, ahead, glm::quat(1.f, 0.f, 0.f, 0.f));
    m.world.step();
    return *zombie.getComponent<EnemyHealth>();
  }

  // Aims at the zombie's body and fires single shots until it is blown apart (or 3 s pass).
  bool burst(EnemyHealth& target) {
    // A burst zombie is removed at its next physics tick: hold it weakly.
    Ref<EnemyHealth> zombie(target);
    VirtualInput& input = m.world.virtualInput();
    for (int frame = 0; frame < 180 && zombie && !zombie->IsDestroy(); ++frame) {
      const glm::vec3 eye = camera().transform().position();
      const glm::vec3 d = zombie->object().findChild("BodyZombi")->transform().position() - eye;
      m.player().getComponent<FirstPersonController>()->setLook(
          glm::degrees(std::atan2(d.x, d.z)), glm::degrees(std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z))));
      input.setDeviceButton("Fire1", frame % 4 < 2);
      m.world.step();
    }
    input.setDeviceButton("Fire1", false);
    return !zombie || zombie->IsDestroy();
  }
};

TEST_F(RadiationFlow, ABurstRadioactiveZombieStartsRadiationThatCostsAPointAfterFiveSeconds) {
  EnemyHealth& zombie = radioactiveZombieAhead();
  ASSERT_FALSE(m.game().IsRadiactividad());
  ASSERT_TRUE(burst(zombie)) << "a close Browning hit blows it apart";
  EXPECT_TRUE(m.game().IsRadiactividad());
  EXPECT_TRUE(m.world.findObject(radiation_names::kOverlay, true)->activeSelf());
  EXPECT_TRUE(m.world.findObject(radiation_names::kIcon, true)->activeSelf());

  const int live = m.health().live;
  m.world.runSeconds(5.1f);
  EXPECT_EQ(m.health().live, live - 1);

  const float elapsed = overlay().timeTotal;
  ASSERT_TRUE(burst(radioactiveZombieAhead()));
  EXPECT_LT(overlay().timeTotal, elapsed + 3.f) << "the second burst did not restart the clock";
  EXPECT_GT(overlay().timeTotal, elapsed);
}

TEST_F(RadiationFlow, TheBoughtMaskWornFromTheButtonKeepsRadiationOut) {
  m.game().CompraObjeto("Mascara", 150);
  m.world.step();
  SceneObject& boton = *m.world.findObject(radiation_names::kBoton, true);
  m.world.system<UiSystem>().click(boton.getComponent<RectTransform>()->worldRect().center());
  ASSERT_TRUE(m.world.findObject(radiation_names::kMascara, true)->activeSelf());

  ASSERT_TRUE(burst(radioactiveZombieAhead()));
  ASSERT_TRUE(m.game().IsRadiactividad());
  const int live = m.health().live;
  m.world.runSeconds(12.f);
  EXPECT_EQ(m.health().live, live);
}

}  // namespace
}  // namespace asedio::test
