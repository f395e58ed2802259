// Starting a match: a map whose scene cannot be built stops the run with the map's own error line.
#include "app/GameWorld.h"

#include <gtest/gtest.h>

#include "content/GameScenes.h"
#include "match/GameManager.h"

namespace asedio {
namespace {

TEST(GameWorld, AMapWhoseNavigationMeshCannotBeBuiltIsRefusedInOneLine) {
  GameMaps maps = testGameMaps();
  maps.of("Cuartel")->source = "huge-window.json";
  // A window far wider than any map: the navigation grid would be too large to build.
  maps.of("Cuartel")->windows[0].width = 5000.f;
  World world;
  prepareGameWorld(world, maps);
  world.log().echo = false;
  std::optional<std::string> error = loadMatchScene(world, kSceneCuartel);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->rfind("huge-window.json: navigation mesh: ", 0), 0u) << *error;
  EXPECT_EQ(error->find("navigation mesh: navigation mesh"), std::string::npos) << *error;
  EXPECT_EQ(world.findFirst<GameManager>(true), nullptr) << "no match was started";
}

TEST(GameWorld, AGoodMapStartsItsMatch) {
  World world;
  prepareGameWorld(world, testGameMaps());
  world.log().echo = false;
  EXPECT_EQ(loadMatchScene(world, kScenePueblo), std::nullopt);
  EXPECT_NE(world.findFirst<GameManager>(true), nullptr);
}

}  // namespace
}  // namespace asedio
