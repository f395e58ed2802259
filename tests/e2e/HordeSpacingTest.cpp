// A horde chasing the player on Cuartel stays a crowd of separate zombies, and still reaches the
// player: few stand within 0.3 m of another, and the attacks land.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "content/GameScenes.h"
#include "horde/MovimientoZombi.h"
#include "horde/ZombiManager.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavigationSystem.h"
#include "player/PlayerHealth.h"

namespace asedio {
namespace {

// In the yard north of the barracks, with room all round for a ring of zombies.
constexpr glm::vec3 kJugadorEnPatio(0.f, 0.f, 18.f);
constexpr int kFramesEntreSalidas = 3;
constexpr float kDemasiadoCerca = 0.3f;

struct Multitud {
  int zombis = 0;
  int apinados = 0;  // zombies within 0.3 m of another
  int golpes = 0;    // health points the attacks took from the player
};

// `count` zombies come out at the map's route starts one every three frames, straight into the chase
// (stopping 1.5 m short, as after a window jump), with the director off and the player kept alive;
// `segundos` of game time after the last one is out, counts who stands too close to another.
Multitud persigue(int count, float segundos) {
  std::string error;
  const std::optional<GameMaps> maps = loadGameMaps(error);
  EXPECT_TRUE(maps) << error;
  if (!maps) return {};
  WorldConfig config;
  config.seed = 1;
  World world(config);
  registerGameScenes(world, *maps);
  world.loadSceneNow(kSceneCuartel);
  ZombiManager* director = world.findFirst<ZombiManager>(true);
  PlayerHealth* health = world.findFirst<PlayerHealth>(true);
  EXPECT_TRUE(director && director->zombiNormal && director->playerTransform && health);
  if (!director || !director->zombiNormal || !director->playerTransform || !health) return {};
  director->setEnabled(false);
  EXPECT_TRUE(world.system<NavigationSystem>().setAgentLimit(count));
  director->playerTransform->transform().setPosition(kJugadorEnPatio);

  SceneObject& plantilla = *director->zombiNormal;
  if (auto* m = plantilla.getComponent<MovimientoZombi>()) {
    m->zombiManager = director;
    m->player = director->player;
    m->playerTransForm = director->playerTransform;
  }
  std::vector<glm::vec3> salidas;
  for (const Ruta& ruta : director->rutas) {
    if (ruta.Salida) salidas.push_back(ruta.Salida->transform().position());
  }
  EXPECT_FALSE(salidas.empty());
  if (salidas.empty()) return {};

  Multitud r;
  auto frame = [&] {
    world.step();
    r.golpes += health->Maximalive - health->live;
    health->live = health->Maximalive;
  };
  std::vector<Ref<MovimientoZombi>> horda;
  for (int i = 0; i < count; ++i) {
    SceneObject& z = world.instantiate(plantilla, salidas[static_cast<std::size_t>(i) % salidas.size()],
                                       glm::quat(1.f, 0.f, 0.f, 0.f));
    if (auto* m = z.getComponent<MovimientoZombi>()) {
      m->PasaAndar();
      if (m->nav) m->nav->stoppingDistance = 1.5f;
      horda.emplace_back(m);
    }
    for (int f = 0; f < kFramesEntreSalidas; ++f) frame();
  }
  for (int f = 0, n = static_cast<int>(segundos * 60.f); f < n; ++f) frame();

  std::vector<glm::vec3> pies;
  for (const auto& m : horda) {
    if (!m) continue;
    glm::vec3 p = m->transform().position();
    p.y = 0.f;
    pies.push_back(p);
  }
  r.zombis = static_cast<int>(pies.size());
  for (std::size_t i = 0; i < pies.size(); ++i) {
    for (std::size_t j = 0; j < pies.size(); ++j) {
      if (i != j && glm::distance(pies[i], pies[j]) < kDemasiadoCerca) {
        ++r.apinados;
        break;
      }
    }
  }
  return r;
}

struct Caso {
  int zombis;
  float segundos;
};

class HordeSpacing : public ::testing::TestWithParam<Caso> {};

TEST_P(HordeSpacing, ZombiesKeepApartAndStillReachThePlayer) {
  const Caso caso = GetParam();
  const Multitud r = persigue(caso.zombis, caso.segundos);
  std::printf("%d zombies: %d within %.1f m of another, %d health taken\n", r.zombis, r.apinados,
              static_cast<double>(kDemasiadoCerca), r.golpes);
  EXPECT_EQ(r.zombis, caso.zombis);
  EXPECT_LE(r.apinados, caso.zombis / 20) << "at most one in twenty stands on another";
  EXPECT_GT(r.golpes, 0) << "the horde reached the player";
}

INSTANTIATE_TEST_SUITE_P(Crowds, HordeSpacing, ::testing::Values(Caso{60, 30.f}, Caso{250, 30.f}),
                         [](const ::testing::TestParamInfo<Caso>& info) {
                           return std::to_string(info.param.zombis) + "ZombiesFor" + std::to_string(static_cast<int>(info.param.segundos)) + "s";
                         });

}  // namespace
}  // namespace asedio
