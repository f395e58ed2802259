// The background load of the main menu: no progress before it starts, progress up to 1 as it runs,
// then the menu; a second press while it runs starts nothing.
#include "frontend/LoadScene.h"

#include <gtest/gtest.h>

#include "platform/core/World.h"

namespace asedio::test {
namespace {

TEST(LoadScene, ProgressIsZeroBeforeTheLoadThenRisesToOneAsTheMenuArrives) {
  World world;
  int menuBuilds = 0;
  world.registerScene(0, "First", [](World& w) { w.createObject("Loader").addComponent<LoadScene>(); });
  world.registerScene(1, "Menu", [&](World&) { ++menuBuilds; });
  world.loadSceneNow(0);
  LoadScene& loader = *world.findFirst<LoadScene>();
  EXPECT_EQ(loader.GetProgress(), 0.f);

  loader.CargaEscena();
  loader.CargaEscena();
  float last = loader.GetProgress();
  EXPECT_EQ(last, 0.f);
  for (int frame = 0; frame < 2 * world.config().asyncLoadFrames && world.loadedSceneIndex() == 0; ++frame) {
    world.step();
    if (world.loadedSceneIndex() != 0) break;
    EXPECT_GT(loader.GetProgress(), last);
    last = loader.GetProgress();
  }
  EXPECT_EQ(world.loadedSceneIndex(), 1);
  world.runFrames(2 * world.config().asyncLoadFrames);
  EXPECT_EQ(menuBuilds, 1) << "the second press queued no second load";
}

}  // namespace
}  // namespace asedio::test
