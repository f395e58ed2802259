// The main menu scene on its own, with stand-in map scenes, and the lookups the menu tests share.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "content/MenuScene.h"
#include "frontend/ControlMenusInicio.h"
#include "frontend/SettingGame.h"
#include "platform/core/World.h"
#include "platform/providers/ProviderPanelProbe.h"
#include "platform/ui/Text.h"

namespace asedio::test {

struct MenuRig {
  World world;

  explicit MenuRig(WorldConfig config = {}) : world(config) {
    world.registerScene(1, "Menu", [](World& w) { buildMenuScene(w); });
    for (int map : {2, 3, 4}) world.registerScene(map, "Map" + std::to_string(map), [](World&) {});
    world.loadSceneNow(1);
    world.step();
  }

  ControlMenusInicio& menu() { return *world.findFirst<ControlMenusInicio>(true); }
  SettingGame& settings() { return *SettingGame::instanceSetting; }
  SceneObject& named(const char* name) { return *world.findObject(name, true); }
  bool shown(const char* name) { return named(name).activeInHierarchy(); }
  void press(const char* name) { pressPanelButton(world, named(menu_names::kCanvas), name); }

  // The one layout caption enabled, or "" when none or several are.
  std::string layoutCaption() {
    std::string found;
    int count = 0;
    for (const char* name : {menu_names::kTextDual, menu_names::kTextStaticJoystick, menu_names::kTextDynamicJoystick}) {
      if (named(name).getComponent<Text>()->enabled()) {
        found = name;
        ++count;
      }
    }
    return count == 1 ? found : std::string();
  }
};

}  // namespace asedio::test
