// The end of a match with the pause menu opened over the results: the menu is on top and takes the
// pointer, closing it lets the results finish, and the match hands the player back to the main menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/hud/PauseMenu.h"
#include "e2e/MatchWorld.h"
#include "match/Score.h"
#include "platform/input/Input.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace asedio::test {
namespace {

bool inside(const SceneObject* object, const SceneObject* root) {
  for (const SceneObject* o = object; o; o = o->parent()) {
    if (o == root) return true;
  }
  return false;
}

struct EndOfMatch : MatchWorld {
  SceneObject& named(const char* name) { return *world.findObject(name, true); }

  // Screen pixels (origin bottom-left) of a UI element's centre.
  glm::vec2 centreOf(const char* name) {
    const RectTransform* rt = named(name).getComponent<RectTransform>();
    return rt->worldRect().center() * rt->scaleFactor();
  }

  // A press and release of the pointer where a player would click.
  void clickAt(glm::vec2 screen) {
    world.input().setPointer(screen, true);
    world.step();
    world.input().setPointer(screen, false);
    world.step();
  }

  void pressBack() {
    world.input().pressKey(Key::Back);
    world.step();
    world.input().releaseKey(Key::Back);
    world.step();
  }

  // One killing hit, once the protection time of the match's start is over.
  void die() {
    ASSERT_TRUE(runUntil([&] {
      health().damange(health().live);
      return !health().IsLive();
    }, 10.f));
  }

  void dieAndWaitForTheResults() {
    die();
    Score* score = world.findFirst<Score>(true);
    ASSERT_TRUE(runUntil([&] { return (score = world.findFirst<Score>()) && score->transitionState >= 1; }, 30.f))
        << "the results panel shows and reveals its second row";
  }
};

TEST(DeathResultsPause, BackDuringTheResultsOpensAUsablePauseMenuAndClosingItReturnsToTheMenu) {
  EndOfMatch m;
  m.dieAndWaitForTheResults();
  m.pressBack();
  SceneObject& menu = m.named(pause_names::kHudPaused);
  ASSERT_TRUE(menu.activeInHierarchy());
  EXPECT_TRUE(m.game().IsPausedGame());

  // Drawn last, hit first: the pause menu is over the results and the game-over text.
  std::vector<Graphic*> order = m.world.system<UiSystem>().graphicsInDrawOrder();
  auto lastOf = [&](const char* name) {
    const SceneObject* root = &m.named(name);
    auto it = std::find_if(order.rbegin(), order.rend(), [&](Graphic* g) { return inside(&g->object(), root); });
    return it == order.rend() ? -1 : static_cast<int>(order.rend() - it) - 1;
  };
  auto firstOf = [&](const char* name) {
    const SceneObject* root = &m.named(name);
    auto it = std::find_if(order.begin(), order.end(), [&](Graphic* g) { return inside(&g->object(), root); });
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
  };
  ASSERT_GE(firstOf(pause_names::kHudPaused), 0);
  EXPECT_GT(firstOf(pause_names::kHudPaused), lastOf(match_names::kPanelScore));

  const glm::vec2 continuar = m.centreOf(pause_names::kButtonContinuar);
  Graphic* hit = m.world.system<UiSystem>().hitTest(continuar);
  ASSERT_NE(hit, nullptr);
  EXPECT_TRUE(inside(&hit->object(), &m.named(pause_names::kButtonContinuar))) << hit->object().name;

  m.clickAt(continuar);
  EXPECT_FALSE(menu.activeInHierarchy()) << "CONTINUAR closed the menu";
  EXPECT_FALSE(m.game().IsPausedGame());
  ASSERT_TRUE(m.runUntil([&] { return m.world.loadedSceneIndex() == kSceneMenu; }, 5.f))
      << "the results finish and load the main menu";
}

TEST(DeathResultsPause, TheMenuButtonOfThePauseMenuOverTheResultsLeavesTheMatch) {
  EndOfMatch m;
  m.dieAndWaitForTheResults();
  m.pressBack();
  m.clickAt(m.centreOf(pause_names::kButtonMenu));
  ASSERT_TRUE(m.runUntil([&] { return m.world.loadedSceneIndex() == kSceneMenu; }, 2.f));
}

TEST(DeathResultsPause, ThePauseMenuOpenedDuringTheGameOverTextIsDrawnOverIt) {
  EndOfMatch m;
  m.die();
  SceneObject& text = m.named(match_names::kGameOver);
  ASSERT_TRUE(m.runUntil([&] { return text.activeInHierarchy(); }, 10.f));
  m.pressBack();
  ASSERT_TRUE(m.named(pause_names::kHudPaused).activeInHierarchy());
  std::vector<Graphic*> order = m.world.system<UiSystem>().graphicsInDrawOrder();
  auto indexOf = [&](const SceneObject* root) {
    auto it = std::find_if(order.begin(), order.end(), [&](Graphic* g) { return inside(&g->object(), root); });
    return it - order.begin();
  };
  EXPECT_LT(indexOf(&text), indexOf(&m.named(pause_names::kHudPaused)));
}

}  // namespace
}  // namespace asedio::test
