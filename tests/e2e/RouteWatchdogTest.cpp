// Every route of every shipped map delivers its zombies: with the player standing inside, away from
// the windows, no zombie lingers outside the building and none chasing gets stuck short of the player.
//
// The director is forced onto one route at a time. The player cannot die here, and a zombie that has
// reached the player is shot down, so the waves keep coming and the crowd never piles up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/GameScenes.h"
#include "horde/EnemyHealth.h"
#include "horde/MovimientoZombi.h"
#include "horde/ZombiManager.h"
#include "platform/core/World.h"
#include "player/PlayerHealth.h"

namespace asedio {
namespace {

constexpr float kWatchSeconds = 100.f;
constexpr float kMaxOutsideSeconds = 60.f;
constexpr float kMaxStuckSeconds = 10.f;
constexpr float kNearPlayer = 3.f;

struct Watched {
  Ref<SceneObject> zombie;
  float outsideSeconds = 0.f;
  glm::vec3 anchor{0.f};
  float stillSince = -1.f;
  float nearSince = -1.f;
};

bool outside(StateZombi s) {
  return s == StateZombi::Salida || s == StateZombi::Intermedio || s == StateZombi::Entrada || s == StateZombi::Ataque;
}

// Plays one route for kWatchSeconds and returns what went wrong, if anything.
std::string watchRoute(const GameMaps& maps, int scene, int route) {
  World world;
  registerGameScenes(world, maps);
  world.loadSceneNow(scene);
  auto* director = world.findFirst<ZombiManager>(true);
  auto* health = world.findFirst<PlayerHealth>(true);
  if (!director || !health) return "no director or player";
  director->forzarUnicaRuta = true;
  director->numeroForzarRuta = route;
  SceneObject& player = health->object();

  std::vector<Watched> watched;
  int reached = 0;
  const float dt = world.config().frameStep;
  const int frames = static_cast<int>(kWatchSeconds / dt);
  for (int f = 0; f < frames; ++f) {
    world.step();
    health->live = health->Maximalive;
    const float now = static_cast<float>(world.time().timeAsDouble());
    const glm::vec3 me = player.transform().position();
    for (MovimientoZombi* z : world.findAll<MovimientoZombi>()) {
      auto* zombieHealth = z->getComponent<EnemyHealth>();
      if (!zombieHealth || !zombieHealth->IsLive()) continue;
      SceneObject& zombie = z->object();
      Watched* w = nullptr;
      for (Watched& c : watched) {
        if (c.zombie.get() == &zombie) w = &c;
      }
      if (!w) {
        watched.push_back({Ref<SceneObject>(zombie), 0.f, zombie.transform().position(), now, -1.f});
        w = &watched.back();
      }
      const glm::vec3 at = zombie.transform().position();
      if (outside(z->stateZombi)) {
        w->outsideSeconds += dt;
        if (w->outsideSeconds > kMaxOutsideSeconds) {
          return zombie.name + " outside for over a minute, last at (" + std::to_string(at.x) + ", " +
                 std::to_string(at.z) + ")";
        }
      }
      const float distance = glm::length(glm::vec2(at.x - me.x, at.z - me.z));
      if (z->stateZombi == StateZombi::Persiguiendo) {
        if (glm::length(at - w->anchor) > 0.5f) {
          w->anchor = at;
          w->stillSince = now;
        } else if (distance > kNearPlayer && now - w->stillSince > kMaxStuckSeconds) {
          return zombie.name + " chasing but stuck " + std::to_string(distance) + " m from the player at (" +
                 std::to_string(at.x) + ", " + std::to_string(at.y) + ", " + std::to_string(at.z) + ")";
        }
        // Reached the player: the player would shoot it down now.
        if (distance <= kNearPlayer) {
          if (w->nearSince < 0.f) w->nearSince = now;
          if (now - w->nearSince > 1.f) {
            zombieHealth->damange(1000, at);
            ++reached;
          }
        }
      } else {
        w->anchor = at;
        w->stillSince = now;
      }
    }
  }
  // The route must really deliver: a good few zombies in 100 seconds, not a trickle.
  if (reached < 5) return "only " + std::to_string(reached) + " zombies reached the player";
  return "";
}

class RouteWatchdog : public ::testing::TestWithParam<int> {};

TEST_P(RouteWatchdog, EveryRouteBringsItsZombiesToThePlayer) {
  std::string error;
  auto maps = loadGameMaps(error);
  ASSERT_TRUE(maps) << error;
  const int scene = GetParam();
  const MapLayout& layout = scene == kScenePueblo ? *maps->of("Pueblo") : scene == kSceneCuartel ? *maps->of("Cuartel") : *maps->of("Cloacas");
  for (int route = 0; route < static_cast<int>(layout.routes.size()); ++route) {
    EXPECT_EQ(watchRoute(*maps, scene, route), "") << layout.nombreMapa << " route " << route;
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedMaps, RouteWatchdog, ::testing::Values(kScenePueblo, kSceneCuartel, kSceneCloacas));

}  // namespace
}  // namespace asedio
