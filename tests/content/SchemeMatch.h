// A match on the test map's Pueblo in a world that plays by touch or with mouse and keyboard, and the
// lookups the HUD tests share.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "content/hud/ControlScheme.h"
#include "content/GameScenes.h"
#include "match/GameManager.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"

namespace asedio::test {

class SchemeMatch {
 public:
  // `touch` empty: the run never says, as headless runs and the bot.
  explicit SchemeMatch(std::optional<bool> touch, int scene = kScenePueblo) {
    if (touch) setPlaysByTouch(world, *touch);
    registerGameScenes(world, testGameMaps());
    world.loadSceneNow(scene);
    world.step();
  }

  GameManager& hub() { return *world.findFirst<GameManager>(true); }
  SceneObject* find(const char* name) { return world.findObject(name, true); }
  SceneObject& part(const char* name) {
    SceneObject* o = find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  bool shown(const char* name) {
    SceneObject* o = find(name);
    return o && o->activeInHierarchy();
  }
  // The element's box on a 1280 x 720 screen, y up.
  Rect box(const char* name) { return part(name).getComponent<RectTransform>()->worldRect(); }
  // Puts the player's feet in the middle of a zone's floor; the zone reports at the next physics step.
  void standIn(const char* zone) {
    const glm::vec3 at = part(zone).transform().position();
    part("Player").transform().setPosition({at.x, 0.1f, at.z});
  }
  void standAt(glm::vec3 at) { part("Player").transform().setPosition(at); }

  World world;
};

}  // namespace asedio::test
