// A whole run on a fresh data folder, as a player clicks it: the consent notice, the menu, two
// settings changed, "Cuartel", a match to the player's death, the results, back in the menu; then
// a second run on the same folder goes straight to the menu with the changed settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "content/ConsentScene.h"
#include "content/GameScenes.h"
#include "content/MenuScene.h"
#include "frontend/ControlMenusInicio.h"
#include "frontend/SettingGame.h"
#include "match/GameManager.h"
#include "platform/core/World.h"
#include "platform/kit/TouchInput.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/providers/ProviderPanelProbe.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "player/PlayerHealth.h"
#include "support/TempDataFolder.h"

namespace asedio::test {
namespace {

namespace menu = menu_names;

class MenuToMatch : public ::testing::Test {
 protected:
  void TearDown() override { world.reset(); }
  void startRun() {
    world.reset();
    WorldConfig config;
    config.seed = 11;
    config.dataDir = dir;
    world = std::make_unique<World>(config);
    registerGameScenes(*world, testGameMaps());
    world->loadSceneNow(kSceneConsent);
    world->step();
  }
  bool runUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
      world->step();
      if (done()) return true;
    }
    return false;
  }
  void press(const char* canvas, const char* button) { pressPanelButton(*world, *world->findObject(canvas), button); }
  bool shown(const char* name) { return world->findObject(name, true)->activeInHierarchy(); }

  test::TempDataFolder scratch{"e2e-menu-to-match"};
  std::filesystem::path dir = scratch / "data";
  std::unique_ptr<World> world;
};

TEST_F(MenuToMatch, ConsentMenuSettingsCuartelDeathResultsMenuThenASecondRunKeepsTheSettings) {
  startRun();
  ASSERT_EQ(world->loadedSceneIndex(), kSceneConsent);
  ASSERT_TRUE(shown(consent_names::kAviso));
  press(consent_names::kCanvas, consent_names::kBotonAcepta);
  world->step();
  ASSERT_EQ(world->loadedSceneIndex(), kSceneMenu);
  ASSERT_TRUE(shown(menu::kInicio));

  // Two settings changed by pointer: the sensitivity slider pressed at its middle, inverted look on.
  press(menu::kCanvas, menu::kBotonAjustes);
  ASSERT_TRUE(shown(menu::kSettings));
  SettingGame& settings = *SettingGame::instanceSetting;
  ASSERT_FALSE(settings.GetInvertAxis()) << "a fresh folder loads normal look";
  press(menu::kCanvas, menu::kSliderSensivility);
  press(menu::kCanvas, menu::kToggleInvertAxis);
  const float sensitivity = settings.GetSensivility();
  EXPECT_NEAR(sensitivity, 15.5f, 0.5f) << "the middle of 1-30";
  EXPECT_TRUE(settings.GetInvertAxis());
  press(menu::kCanvas, menu::kBotonCerrarSettings);
  ASSERT_TRUE(shown(menu::kEscenas));

  press(menu::kCanvas, menu::kBotonCuartel);
  ASSERT_TRUE(shown(menu::kWord1));
  world->step();
  ASSERT_EQ(world->loadedSceneIndex(), kSceneCuartel);
  world->runFrames(5 * 60);
  GameManager& game = *world->findFirst<GameManager>(true);
  EXPECT_EQ(game.setting.get(), &settings) << "the match plays with the run's settings";
  TouchInput& look = *world->findFirst<TouchInput>(true);
  EXPECT_EQ(look.lookSensitivity, sensitivity);

  // The player dies; the results run and hand back to the menu.
  PlayerHealth& health = *world->findFirst<PlayerHealth>(true);
  health.live = 1;
  health.timer = 10.f;
  health.damange(1);
  ASSERT_FALSE(health.IsLive());
  ASSERT_TRUE(runUntil([&] { return world->loadedSceneIndex() == kSceneMenu; }, 60 * 60)) << "the menu comes back";
  world->step();
  EXPECT_TRUE(shown(menu::kInicio));
  EXPECT_EQ(world->findAll<SettingGame>(true).size(), 1u);

  // A second run on the folder: no notice, the menu at once, the changed settings on its panel.
  startRun();
  ASSERT_EQ(world->loadedSceneIndex(), kSceneMenu);
  world->step();
  press(menu::kCanvas, menu::kBotonAjustes);
  ControlMenusInicio& menuControl = *world->findFirst<ControlMenusInicio>(true);
  EXPECT_EQ(menuControl.sliderSensivility->value(), sensitivity);
  EXPECT_TRUE(menuControl.invertAxis->isOn());
  EXPECT_TRUE(SettingGame::instanceSetting->GetInvertAxis());
}

}  // namespace
}  // namespace asedio::test
