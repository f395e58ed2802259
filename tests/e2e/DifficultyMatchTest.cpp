// The difficulties on one map and seed: the ramp, the black market's wait and the special weapons'
// capacity scale with them, and the match hub, the results panel and the leaderboard know which.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "content/MatchScene.h"
#include "content/hud/ResultsPanel.h"
#include "horde/ZombiManager.h"
#include "maps/TestMap.h"
#include "match/GameManager.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "player/ManagerWepaons.h"
#include "player/Weapons.h"
#include "services/GamesServicesConfig.h"
#include "shops/ActiveTiendaEspecial.h"

namespace asedio {
namespace {

constexpr int kEscena = 7;

struct Played {
  float spawnTime = 0.f;
  int quota = 0;
  int maxAlive = 0;        // the most zombies alive at once in the first minute and a half
  int minutosCerrada = 0;
  int laser = 0;           // the Laser's capacity and what it holds
  int laserHeld = 0;
  std::string dificultadShown;
  std::string leaderboard;
};

Played play(const MapLayout& map, Difficulty d) {
  WorldConfig config;
  config.seed = 5;
  World world(config);
  world.registerScene(kEscena, "Dificultad", [&map, d](World& w) { buildMatchScene(w, map, d); });
  EXPECT_TRUE(world.loadSceneNow(kEscena));
  Played p;
  ZombiManager& director = *world.findFirst<ZombiManager>(true);
  p.spawnTime = director.spawnTimeGame;
  p.quota = director.maxFaseNormal;
  p.minutosCerrada = world.findFirst<ActiveTiendaEspecial>(true)->MinutosCerrada;
  const ManagerWepaons& weapons = *world.findFirst<ManagerWepaons>(true);
  p.laser = weapons.Laser->maximaMunicion;
  p.laserHeld = weapons.Laser->municion;
  p.dificultadShown = world.findObject(results_names::kDificultad, true)->getComponent<Text>()->text;
  p.leaderboard = world.findFirst<GameManager>(true)->GetScoreId();
  for (int frame = 0; frame < 90 * 60; ++frame) {
    world.step();
    p.maxAlive = std::max(p.maxAlive, director.zombisFase);
  }
  return p;
}

TEST(Difficulty, DificilSpawnsFasterAndKeepsMoreAliveThanFacilOnTheSameMapAndSeed) {
  MapLayout map = testMapLayout();
  map.nombreMapa = "Cuartel";
  std::map<Difficulty, Played> played;
  for (Difficulty d : kDifficulties) played[d] = play(map, d);
  const Played& facil = played[Difficulty::Facil];
  const Played& normal = played[Difficulty::Normal];
  const Played& dificil = played[Difficulty::Dificil];

  // NORMAL is the map as it stands: the components' own values where it sets none.
  EXPECT_EQ(normal.spawnTime, 8.f);
  EXPECT_EQ(normal.quota, 20);
  EXPECT_EQ(normal.minutosCerrada, 5);
  EXPECT_EQ(normal.laser, 150);

  EXPECT_LT(dificil.spawnTime, normal.spawnTime);
  EXPECT_LT(normal.spawnTime, facil.spawnTime);
  EXPECT_GT(dificil.quota, facil.quota);
  EXPECT_GT(dificil.maxAlive, facil.maxAlive);
  EXPECT_GT(dificil.minutosCerrada, facil.minutosCerrada);
  EXPECT_LT(dificil.laser, facil.laser);
  for (const auto& [d, p] : played) EXPECT_EQ(p.laserHeld, p.laser) << difficultyName(d) << ": a prize comes full";

  EXPECT_EQ(facil.dificultadShown, "DIFICULTAD FÁCIL");
  EXPECT_EQ(normal.dificultadShown, "DIFICULTAD NORMAL");
  EXPECT_EQ(dificil.dificultadShown, "DIFICULTAD DIFÍCIL");
  // NORMAL's scores go where every score went before; each other difficulty has a board of its own.
  EXPECT_EQ(normal.leaderboard, GamesServicesConfig::leaderboardResults);
  EXPECT_NE(facil.leaderboard, normal.leaderboard);
  EXPECT_NE(dificil.leaderboard, normal.leaderboard);
  EXPECT_NE(dificil.leaderboard, facil.leaderboard);
}

TEST(Difficulty, TheMapsOwnValuesAreWhatEachDifficultyScales) {
  MapLayout map = testMapLayout();
  map.director.spawnTime = 4.f;
  map.director.MaxZombisNormales = 10;
  map.director.incrementoZombisNormal = 4;
  map.director.incremetoSaludNormal = 3;
  map.blackMarket.MinutosCerrada = 10;
  map.blackMarket.maximaMunicionLaser = 40;
  struct Case {
    Difficulty d;
    float spawnTime;
    int maxZombis;
    int incremento;
    int minutos;
    int laser;
    int salud;
  };
  // The table's factors (content/Difficulty.cpp) on the values above.
  const Case cases[] = {
      {Difficulty::Facil, 4.f * 1.3f, 7, 2, 6, 60, 3},
      {Difficulty::Normal, 4.f, 10, 4, 10, 40, 3},
      {Difficulty::Dificil, 4.f * 0.6f, 13, 6, 14, 30, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(difficultyName(c.d)));
    World world;
    world.registerScene(kEscena, "Dificultad", [&map, &c](World& w) { buildMatchScene(w, map, c.d); });
    ASSERT_TRUE(world.loadSceneNow(kEscena));
    const ZombiManager& director = *world.findFirst<ZombiManager>(true);
    EXPECT_FLOAT_EQ(director.spawnTimeGame, c.spawnTime);
    EXPECT_EQ(director.MaxZombisNormales, c.maxZombis);
    EXPECT_EQ(director.incrementoZombisNormal, c.incremento);
    EXPECT_EQ(director.incremetoSaludNormal, c.salud);
    EXPECT_EQ(world.findFirst<ActiveTiendaEspecial>(true)->MinutosCerrada, c.minutos);
    EXPECT_EQ(world.findFirst<ManagerWepaons>(true)->Laser->maximaMunicion, c.laser);
    EXPECT_EQ(world.findFirst<GameManager>(true)->dificultad, c.d);
  }
}

}  // namespace
}  // namespace asedio
