// The match HUD's drawing order: the end of the match shows over the weapon in hand.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/GameScenes.h"
#include "content/MatchScene.h"
#include "content/WeaponCatalogue.h"
#include "platform/core/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiSystem.h"

namespace asedio {
namespace {

// Switches on both end panels in a loaded match scene, steps one frame and compares positions in
// the UI system's list of graphics, where a later place means drawn on top.
TEST(MatchHudOrder, TheResultsAndGameOverDrawOverTheWeaponPicture) {
  World world;
  registerGameScenes(world, testGameMaps());
  world.loadSceneNow(kSceneCuartel);
  const char* const ends[] = {match_names::kPanelScore, match_names::kGameOver};
  for (const char* end : ends) {
    SceneObject* shown = world.findObject(end, true);
    ASSERT_NE(shown, nullptr) << end;
    shown->setActive(true);
  }
  world.step();
  std::vector<Graphic*> order = world.system<UiSystem>().graphicsInDrawOrder();
  // Finds the earliest drawn graphic at or below the named object by climbing from each graphic
  // through its parents. Comparing earliest with earliest means a panel's own backmost graphic
  // must come after the weapon's.
  auto firstUnder = [&](const char* name) {
    SceneObject* root = world.findObject(name, true);
    return std::find_if(order.begin(), order.end(), [&](Graphic* g) {
      for (SceneObject* o = &g->object(); o; o = o->parent()) {
        if (o == root) return true;
      }
      return false;
    });
  };
  auto weapon = firstUnder(shooting_names::kArmas);
  // Without this check, a weapon with no graphic would give the end iterator and a meaningless
  // position.
  ASSERT_NE(weapon, order.end());
  for (const char* end : ends) {
    auto shown = firstUnder(end);
    ASSERT_NE(shown, order.end()) << end;
    EXPECT_GT(shown - order.begin(), weapon - order.begin()) << end << " draws after the weapon";
  }
}

}  // namespace
}  // namespace asedio
