// The difficulty as a player picks it in the menu: lit on its button, stored at once, played by the
// next map, found again by the next run; a run told one by the command line plays that one instead.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <memory>
#include <optional>

#include "content/ConsentScene.h"
#include "content/GameScenes.h"
#include "content/MenuScene.h"
#include "content/hud/MenuWidgets.h"
#include "frontend/SettingGame.h"
#include "match/GameManager.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/providers/ProviderPanelProbe.h"
#include "platform/ui/Image.h"
#include "support/TempDataFolder.h"

namespace asedio::test {
namespace {

namespace menu = menu_names;

class DifficultyMenu : public ::testing::Test {
 protected:
  void TearDown() override { world.reset(); }
  // A run of the program up to the map panel, past the consent notice the first time.
  void startRun(std::optional<Difficulty> commandLine = std::nullopt) {
    world.reset();
    WorldConfig config;
    config.seed = 3;
    config.dataDir = dir;
    world = std::make_unique<World>(config);
    GameMaps maps = testGameMaps();
    maps.difficulty = commandLine;
    registerGameScenes(*world, maps);
    world->loadSceneNow(kSceneConsent);
    world->step();
    if (world->loadedSceneIndex() == kSceneConsent) {
      pressPanelButton(*world, *world->findObject(consent_names::kCanvas), consent_names::kBotonAcepta);
      world->step();
    }
    ASSERT_EQ(world->loadedSceneIndex(), kSceneMenu);
    press(menu::kBotonJugar);
    ASSERT_TRUE(world->findObject(menu::kEscenas, true)->activeInHierarchy());
  }
  void press(const char* button) { pressPanelButton(*world, *world->findObject(menu::kCanvas), button); }
  // The difficulty whose button is lit; none when not exactly one is.
  std::optional<Difficulty> lit() {
    std::optional<Difficulty> found;
    int count = 0;
    for (Difficulty d : kDifficulties) {
      const Image& boton = *world->findObject(menu::kBotonesDificultad[static_cast<int>(d)], true)->getComponent<Image>();
      if (boton.color == menu_style::kFill) {
        found = d;
        ++count;
      }
    }
    return count == 1 ? found : std::nullopt;
  }
  Difficulty playCuartel() {
    press(menu::kBotonCuartel);
    world->step();
    EXPECT_EQ(world->loadedSceneIndex(), kSceneCuartel);
    return world->findFirst<GameManager>(true)->dificultad;
  }

  // One folder per test: ctest runs them side by side.
  test::TempDataFolder scratch{"e2e-difficulty-menu"};
  std::filesystem::path dir = scratch / "data";
  std::unique_ptr<World> world;
};

TEST_F(DifficultyMenu, TheChoiceIsLitStoredPlayedAndFoundAgainByTheNextRun) {
  startRun();
  EXPECT_EQ(lit(), Difficulty::Normal) << "a fresh folder plays NORMAL";
  EXPECT_FALSE(world->prefs().hasKey("Dificultad")) << "an untouched default is not written";
  press(menu::kBotonesDificultad[0]);
  press(menu::kBotonesDificultad[2]);
  EXPECT_EQ(lit(), Difficulty::Dificil);
  EXPECT_EQ(world->prefs().getInt("Dificultad", -1), 2) << "stored the moment it is chosen";
  EXPECT_EQ(playCuartel(), Difficulty::Dificil);

  startRun();
  EXPECT_EQ(lit(), Difficulty::Dificil);
  EXPECT_EQ(playCuartel(), Difficulty::Dificil);
}

TEST_F(DifficultyMenu, TheCommandLinesDifficultyIsPlayedAndTheStoredOneStays) {
  startRun();
  press(menu::kBotonesDificultad[2]);
  startRun(Difficulty::Facil);
  EXPECT_EQ(playCuartel(), Difficulty::Facil);
  world->saveBeforeLeaving();
  startRun();
  EXPECT_EQ(lit(), Difficulty::Dificil);
  EXPECT_EQ(world->prefs().getInt("Dificultad", -1), 2);
}

}  // namespace
}  // namespace asedio::test
