// Leaving from the menu: the Back key shows the exit confirmation, its buttons hide it or quit,
// quitting saves the settings through the match hub when there is one; the message panel.
#include "frontend/SalirAplicacionInicio.h"

#include <gtest/gtest.h>

#include "frontend/MenuRig.h"
#include "match/GameManager.h"
#include "platform/input/Input.h"
#include "platform/prefs/PrefsStore.h"

namespace asedio::test {
namespace {


// Back opens the confirmation on the bare start panel and cancels it when it is up, as NO does.
TEST(SalirAplicacionInicio, TheBackKeyShowsTheExitPanelWhoseButtonsHideItOrQuit) {
  MenuRig rig;
  ASSERT_FALSE(rig.shown(menu_names::kHudSalir));
  for (bool shownAfter : {true, false, true}) {
    rig.world.input().pressKey(Key::Back);
    rig.world.step();
    rig.world.input().releaseKey(Key::Back);
    rig.world.step();
    EXPECT_EQ(rig.shown(menu_names::kHudSalir), shownAfter);
  }
  rig.press(menu_names::kBotonSalirNo);
  EXPECT_FALSE(rig.shown(menu_names::kHudSalir));
  EXPECT_FALSE(rig.world.quitRequested());

  rig.press(menu_names::kBotonSalir);
  ASSERT_TRUE(rig.shown(menu_names::kHudSalir));
  rig.press(menu_names::kBotonSalirSi);
  EXPECT_TRUE(rig.world.quitRequested());
}

TEST(SalirAplicacionInicio, QuittingSavesTheSettingsOnlyThroughAMatchHub) {
  for (bool withHub : {true, false}) {
    SCOPED_TRACE(withHub);
    World world;
    auto& settings = world.createObject("SettingGame").addComponent<SettingGame>();
    if (withHub) world.createObject("GameManager").addComponent<GameManager>();
    auto& exit = world.createObject("Salir").addComponent<SalirAplicacionInicio>();
    world.step();
    // Confirms the setup before anything is judged: the component holds a hub in the first pass
    // and none in the second.
    EXPECT_EQ(static_cast<bool>(exit.gameManager), withHub);
    settings.ChangeSensivility(4.5f);
    exit.ExitApplication();
    EXPECT_TRUE(world.quitRequested());
    // The quit request comes either way, but without a hub the new 4.5 stays in memory and the key
    // is never written.
    EXPECT_EQ(world.prefs().hasKey("Sensivility"), withHub);
    if (withHub) {
      EXPECT_EQ(world.prefs().getFloat("Sensivility"), 4.5f);
    }
  }
}

TEST(SalirAplicacionInicio, TheMessagePanelOpensAndCloses) {
  MenuRig rig;
  ASSERT_FALSE(rig.shown(menu_names::kHudMensaje));
  rig.press(menu_names::kBotonInfo);
  EXPECT_TRUE(rig.shown(menu_names::kHudMensaje));
  rig.press(menu_names::kBotonCerrarMensaje);
  EXPECT_FALSE(rig.shown(menu_names::kHudMensaje));
}

}  // namespace
}  // namespace asedio::test
