// Whole-match shooting on the test map: a scripted player turns the camera onto zombies it can see,
// pulls and lets go of "Fire1" with the Colt, kills wave 1 by ray casts alone, and wave 2 begins.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "content/GameScenes.h"
#include "content/MatchScene.h"
#include "content/WeaponCatalogue.h"
#include "e2e/MatchWorld.h"
#include "horde/EnemyHealth.h"
#include "platform/input/VirtualInput.h"
#include "platform/kit/FirstPersonController.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/ManagerWepaons.h"
#include "player/PlayerShooting.h"

namespace asedio::test {
namespace {

// The match scene with its weapons. Until the match scene calls addShootingToMatch itself, the
// scene is built again here with that call made at the end of the builder.
void ensureShooting(MatchWorld& m) {
  auto* catalogue = m.world.findFirst<ManagerWepaons>(true);
  if (catalogue && catalogue->Colt) return;
  m.world.registerScene(kSceneCuartel, "Cuartel", [map = *testGameMaps().of("Cuartel")](World& w) {
    buildMatchScene(w, map);
    SceneObject* player = w.findObject(match_names::kPlayer, true);
    addShootingToMatch(w, *w.findObject(match_names::kHud, true), *player, *player->findChild(match_names::kCamera),
                       *w.findObject(match_names::kGameManager, true));
  });
  m.world.loadSceneNow(kSceneCuartel);
}

// Plays the match's shooter: each frame it turns onto the nearest zombie it has a clear shot at
// (head first, then body), and fires single shots at it: press until the shot goes off, let go for
// two frames, press again.
class ScriptedShooter {
 public:
  explicit ScriptedShooter(MatchWorld& m)
      : m_(m),
        shooting_(*m.world.findFirst<PlayerShooting>(true)),
        controller_(*m.player().getComponent<FirstPersonController>()),
        camera_(*m.player().findChild(match_names::kCamera)) {}

  void frame() {
    aim();
    VirtualInput& input = m_.world.virtualInput();
    if (releaseFrames_ > 0) {
      --releaseFrames_;
      input.setDeviceButton("Fire1", false);
    } else if (onTarget()) {
      const int before = shooting_.arma->municion;
      input.setDeviceButton("Fire1", true);
      m_.world.step();
      if (shooting_.arma->municion < before) {
        ++shots;
        releaseFrames_ = 2;
      }
      return;
    } else {
      input.setDeviceButton("Fire1", false);
    }
    m_.world.step();
  }

  int shots = 0;

 private:
  static bool alive(const EnemyHealth* h) { return h && h->IsLive() && !h->IsDestroy(); }

  // The zombie whose collider a ray from the camera along `direction` meets first, if alive.
  EnemyHealth* firstAlong(glm::vec3 direction) const {
    RaycastHit hit;
    const glm::vec3 origin = camera_.transform().position();
    if (!m_.world.system<PhysicsWorld>().raycast(origin, direction, hit, shooting_.arma->range,
                                                 static_cast<std::uint32_t>(shooting_.CollisionMask))) {
      return nullptr;
    }
    if (hit.object().compareTag("Escenario")) return nullptr;
    EnemyHealth* h = hit.object().getComponentInParent<EnemyHealth>();
    return alive(h) ? h : nullptr;
  }

  bool onTarget() const { return firstAlong(camera_.transform().forward()) != nullptr; }

  void aim() {
    const glm::vec3 eye = camera_.transform().position();
    float best = std::numeric_limits<float>::max();
    glm::vec3 aimAt{0.f};
    bool found = false;
    for (MovimientoZombi* z : m_.zombies()) {
      auto* health = z->getComponent<EnemyHealth>();
      if (!alive(health)) continue;
      for (const char* part : {"HeadZombi", "BodyZombi"}) {
        SceneObject* box = z->object().findChild(part);
        if (!box) continue;
        const glm::vec3 p = box->transform().position();
        const float d = glm::length(p - eye);
        if (d >= best || firstAlong(p - eye) != health) continue;
        best = d;
        aimAt = p;
        found = true;
        break;
      }
    }
    if (!found) return;
    const glm::vec3 d = aimAt - eye;
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    const float pitch = glm::degrees(std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)));
    controller_.setLook(yaw, pitch);
  }

  MatchWorld& m_;
  PlayerShooting& shooting_;
  FirstPersonController& controller_;
  SceneObject& camera_;
  int releaseFrames_ = 0;
};

TEST(ShootingFlow, ScriptedPlayerKillsWaveOneWithTheColtAndWaveTwoBegins) {
  MatchWorld m;
  ensureShooting(m);
  m.world.step();
  PlayerShooting& shooting = *m.world.findFirst<PlayerShooting>(true);
  ASSERT_NE(shooting.arma, nullptr) << "the catalogue hands the Colt over before the first tick";
  ASSERT_EQ(shooting.arma->name, "Colt");
  ASSERT_FALSE(shooting.arma->IsAutomatica);
  const int colt = shooting.arma->municion;

  ScriptedShooter shooter(m);
  const int frames = 400 * 60;
  for (int i = 0; i < frames && m.game().GetWavesPlayer() < 2; ++i) shooter.frame();

  ASSERT_EQ(m.game().GetWavesPlayer(), 2) << "wave 1 cleared by shooting; kills " << m.game().GetDeadsZombi();
  EXPECT_EQ(m.game().GetDeadsZombi(), 20);
  EXPECT_EQ(m.game().GetScorePlayer(), 200 * 20 + 5000);
  EXPECT_TRUE(m.health().IsLive());
  EXPECT_EQ(shooting.arma->name, "Colt") << "no other weapon was ever taken";
  EXPECT_EQ(colt - shooting.arma->municion, shooter.shots) << "every kill came from the Colt's shots";
  EXPECT_GE(shooter.shots, 20);
}

}  // namespace
}  // namespace asedio::test
