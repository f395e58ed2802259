// The front-end scenes as built: the run-long objects made once per run whichever scene comes
// first, and the menu's screenshot name checked at build.
#include <gtest/gtest.h>

#include "content/GameScenes.h"
#include "content/MenuScene.h"
#include "frontend/CaptureScreen.h"
#include "frontend/ControlMenusInicio.h"
#include "frontend/SettingGame.h"
#include "match/GameManager.h"
#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/providers/ProviderPanelProbe.h"
#include "services/AdsAdmob.h"
#include "services/SocialGooglePlay.h"

namespace asedio::test {
namespace {

// Loads front-end and map scenes into fresh worlds and checks that the settings, ads and social
// objects exist exactly once, whichever scene starts the run. This count is shared by the tests
// that change or choose the first scene; they add checks on the static instance handles. Other
// tests press the start panel's buttons and build the menu with different screenshot names. Each
// test registers its scenes before loading one, and most run a step before looking at the result.
void expectOneOfEach(World& world) {
  EXPECT_EQ(world.findAll<SettingGame>(true).size(), 1u);
  EXPECT_EQ(world.findAll<AdsAdmob>(true).size(), 1u);
  EXPECT_EQ(world.findAll<SocialGooglePlay>(true).size(), 1u);
}

TEST(FrontendScenes, ScenesAfterTheConsentSceneMakeNoSecondRunObject) {
  World world;
  registerGameScenes(world, testGameMaps());
  // Set before the load: with it at 1, a single step takes the consent scene on to the menu, as
  // the assertion below confirms.
  world.prefs().setInt("Privacidad", 1);
  world.loadSceneNow(kSceneConsent);
  world.step();
  ASSERT_EQ(world.loadedSceneIndex(), kSceneMenu);
  SettingGame* settings = SettingGame::instanceSetting.get();
  ASSERT_NE(settings, nullptr);
  expectOneOfEach(world);

  // The middle entry returns to a scene already visited, where a second set of objects could
  // appear.
  for (int scene : {kSceneCuartel, kSceneMenu, kScenePueblo}) {
    SCOPED_TRACE(scene);
    world.loadSceneNow(scene);
    expectOneOfEach(world);  // not even a copy on its way out
    world.runFrames(2);
    expectOneOfEach(world);
    // The same address, since a replacement for the first object would still count as one.
    EXPECT_EQ(SettingGame::instanceSetting.get(), settings);
  }
  GameManager* hub = world.findFirst<GameManager>(true);
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->setting.get(), settings);
}

TEST(FrontendScenes, AMenuOrMapSceneStartedFirstMakesTheRunObjectsItself) {
  for (int scene : {kSceneMenu, kSceneCloacas}) {
    SCOPED_TRACE(scene);
    // A new world for each scene, so the second cannot find objects made by the first.
    World world;
    registerGameScenes(world, testGameMaps());
    world.loadSceneNow(scene);
    world.step();
    expectOneOfEach(world);
    EXPECT_TRUE(SettingGame::instanceSetting);
    EXPECT_TRUE(AdsAdmob::instanceAdsAdmob);
    EXPECT_TRUE(SocialGooglePlay::instanceSocialGooglePlay);
  }
}

TEST(FrontendScenes, TheMenuFindsTheRunSettings) {
  World world;
  registerGameScenes(world, testGameMaps());
  world.loadSceneNow(kSceneMenu);
  world.step();
  EXPECT_EQ(world.findFirst<ControlMenusInicio>(true)->managerSetting.get(), SettingGame::instanceSetting.get());
}

TEST(FrontendScenes, TheStartPanelsGamesButtonsSignInAndOut) {
  World world;
  registerGameScenes(world, testGameMaps());
  world.loadSceneNow(kSceneMenu);
  world.step();
  SceneObject& canvas = *world.findObject(menu_names::kCanvas);
  // The lookup has to include inactive objects, because its result is dereferenced even for
  // buttons expected to be hidden.
  auto shown = [&](const char* name) { return world.findObject(name, true)->activeInHierarchy(); };
  ASSERT_TRUE(shown(menu_names::kSingIn));
  ASSERT_FALSE(shown(menu_names::kLogros));
  pressPanelButton(world, canvas, menu_names::kSingIn);
  world.runFrames(2);
  EXPECT_FALSE(shown(menu_names::kSingIn));
  for (const char* name : {menu_names::kSingOut, menu_names::kObScore, menu_names::kLogros}) {
    EXPECT_TRUE(shown(name)) << name;
  }
  pressPanelButton(world, canvas, menu_names::kSingOut);
  world.runFrames(2);
  EXPECT_TRUE(shown(menu_names::kSingIn));
  EXPECT_FALSE(shown(menu_names::kSingOut));
}

TEST(FrontendScenes, AScreenshotNameWithAPathIsRefusedAtBuildAndTheDefaultKept) {
  struct Case {
    const char* stem;
    const char* used;
  };
  for (Case c : {Case{"Captura", "Captura"}, Case{"../Screen", "Screen"}, Case{"shots/Screen", "Screen"}}) {
    SCOPED_TRACE(c.stem);
    World world;
    // Must be listening before the load, as the name is checked while the scene is being built.
    LogCapture logged(world.log());
    world.registerScene(1, "Menu", [stem = std::string(c.stem)](World& w) { buildMenuScene(w, {stem}); });
    world.loadSceneNow(1);
    EXPECT_EQ(world.findFirst<CaptureScreen>(true)->NombreCaptura, c.used);
    // Compares text, not pointers: "Captura" is kept and logs nothing, while "../Screen" becomes
    // "Screen" and logs one error.
    EXPECT_EQ(logged.errorCount(), std::string(c.stem) == c.used ? 0 : 1);
  }
}

}  // namespace
}  // namespace asedio::test
