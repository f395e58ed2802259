// A headless match on the test map (standing in for every map), driven frame by frame, with the
// lookups the whole-flow tests share.
#pragma once

#include <functional>
#include <vector>

#include "content/GameScenes.h"
#include "content/MatchScene.h"
#include "horde/MovimientoZombi.h"
#include "horde/ZombiManager.h"
#include "match/GameManager.h"
#include "platform/core/World.h"
#include "player/PlayerHealth.h"

namespace asedio::test {

class MatchWorld {
 public:
  explicit MatchWorld(std::uint64_t seed = 1, int scene = kSceneCuartel) : world(configFor(seed)) {
    registerGameScenes(world, testGameMaps());
    world.loadSceneNow(scene);
  }

  static WorldConfig configFor(std::uint64_t seed) {
    WorldConfig config;
    config.seed = seed;
    return config;
  }

  GameManager& game() { return *world.findFirst<GameManager>(true); }
  ZombiManager& director() { return *world.findFirst<ZombiManager>(true); }
  PlayerHealth& health() { return *world.findFirst<PlayerHealth>(true); }
  SceneObject& player() { return *world.findObject(match_names::kPlayer, true); }
  std::vector<MovimientoZombi*> zombies() { return world.findAll<MovimientoZombi>(); }

  // Steps frames until `done` holds or `seconds` of game time pass; true when it held.
  bool runUntil(const std::function<bool()>& done, float seconds) {
    int frames = static_cast<int>(seconds * 60.f);
    for (int i = 0; i < frames; ++i) {
      world.step();
      if (done()) return true;
    }
    return false;
  }

  World world;
};

}  // namespace asedio::test
