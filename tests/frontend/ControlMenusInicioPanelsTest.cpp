// The main menu's panels: which one each button leads to, and the three map loads with their
// loading captions and scene indices.
#include <gtest/gtest.h>

#include <vector>

#include "frontend/MenuRig.h"

namespace asedio::test {
namespace {


// Walks the menu by its buttons, each case on a fresh MenuRig, and checks which panels are active
// in the hierarchy. A map button swaps the panels for the loading one at once, while its scene
// arrives only with the next step. The map scenes are empty ones registered by the rig, so their
// index is what proves the right one was loaded.
TEST(ControlMenusInicioPanels, EachButtonLeadsToItsPanelAndClosingSettingsLeadsToTheMapChoice) {
  struct Case {
    const char* what;
    std::vector<const char*> presses;
    bool inicio, escenas, settings;
  };
  const Case cases[] = {
      {"play", {menu_names::kBotonJugar}, false, true, false},
      {"settings from the start", {menu_names::kBotonAjustes}, false, false, true},
      {"settings from the map choice", {menu_names::kBotonJugar, menu_names::kBotonAjustesEscenas}, false, false, true},
      {"settings closed", {menu_names::kBotonAjustes, menu_names::kBotonCerrarSettings}, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MenuRig rig;
    ASSERT_TRUE(rig.shown(menu_names::kInicio));
    for (const char* button : c.presses) rig.press(button);
    EXPECT_EQ(rig.shown(menu_names::kInicio), c.inicio);
    EXPECT_EQ(rig.shown(menu_names::kEscenas), c.escenas);
    EXPECT_EQ(rig.shown(menu_names::kSettings), c.settings);
    EXPECT_FALSE(rig.shown(menu_names::kLoading));
  }
}

TEST(ControlMenusInicioPanels, AMapButtonShowsOnlyItsCaptionThenLoadsItsScene) {
  struct Case {
    const char* button;
    const char* caption;
    int scene;
  };
  // Captions and scenes are not numbered alike: scene 2 goes with kWord3, scene 3 with kWord1 and
  // scene 4 with kWord2.
  for (Case c :
       {Case{menu_names::kBotonPueblo, menu_names::kWord3, 2}, Case{menu_names::kBotonCuartel, menu_names::kWord1, 3},
        Case{menu_names::kBotonCloacas, menu_names::kWord2, 4}}) {
    SCOPED_TRACE(c.button);
    MenuRig rig;
    // The map buttons belong to the map choice, so that panel is opened first.
    rig.press(menu_names::kBotonJugar);
    rig.press(c.button);
    EXPECT_FALSE(rig.shown(menu_names::kInicio));
    EXPECT_FALSE(rig.shown(menu_names::kEscenas));
    EXPECT_TRUE(rig.shown(menu_names::kLoading));
    // All three captions are checked, so one left showing beside the right one fails too.
    for (const char* word : {menu_names::kWord1, menu_names::kWord2, menu_names::kWord3}) {
      EXPECT_EQ(rig.shown(word), word == c.caption) << word;
    }
    EXPECT_EQ(rig.world.loadedSceneIndex(), 1) << "the menu stays until the frame ends";
    rig.world.step();
    EXPECT_EQ(rig.world.loadedSceneIndex(), c.scene);
  }
}

}  // namespace
}  // namespace asedio::test
