// The main menu's panels: which one each button leads to, and the three map loads with their
// loading captions and scene indices.
#include <gtest/gtest.h>

#include <vector>

#include "frontend/MenuRig.h"

namespace asedio::test {
namespace {

namespace names = menu_names;

// Drives the main menu by its buttons, with a new MenuRig for each case, and checks which panels
// are visible afterwards. The first test follows presses between the start, map choice and
// settings panels; the second goes on from the map choice to a loading caption and, one frame
// later, to the map's scene.
TEST(ControlMenusInicioPanels, EachButtonLeadsToItsPanelAndClosingSettingsLeadsToTheMapChoice) {
  struct Case {
    const char* what;
    std::vector<const char*> presses;
    bool inicio, escenas, settings;
  };
  const Case cases[] = {
      {"play", {names::kBotonJugar}, false, true, false},
      {"settings from the start", {names::kBotonAjustes}, false, false, true},
      {"settings from the map choice", {names::kBotonJugar, names::kBotonAjustesEscenas}, false, false, true},
      {"settings closed", {names::kBotonAjustes, names::kBotonCerrarSettings}, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MenuRig rig;
    // Without this check a case could pass on a menu that never showed its start panel.
    ASSERT_TRUE(rig.shown(names::kInicio));
    for (const char* button : c.presses) rig.press(button);
    EXPECT_EQ(rig.shown(names::kInicio), c.inicio);
    EXPECT_EQ(rig.shown(names::kEscenas), c.escenas);
    EXPECT_EQ(rig.shown(names::kSettings), c.settings);
    EXPECT_FALSE(rig.shown(names::kLoading));
  }
}

TEST(ControlMenusInicioPanels, AMapButtonShowsOnlyItsCaptionThenLoadsItsScene) {
  struct Case {
    const char* button;
    const char* caption;
    int scene;
  };
  // The caption numbers do not follow the scene order: Pueblo shows kWord3 and loads scene 2,
  // Cuartel shows kWord1 and loads scene 3.
  for (Case c : {Case{names::kBotonPueblo, names::kWord3, 2}, Case{names::kBotonCuartel, names::kWord1, 3},
                 Case{names::kBotonCloacas, names::kWord2, 4}}) {
    SCOPED_TRACE(c.button);
    MenuRig rig;
    rig.press(names::kBotonJugar);
    rig.press(c.button);
    EXPECT_FALSE(rig.shown(names::kInicio));
    EXPECT_FALSE(rig.shown(names::kEscenas));
    EXPECT_TRUE(rig.shown(names::kLoading));
    for (const char* word : {names::kWord1, names::kWord2, names::kWord3}) {
      // This compares pointers, not text, which works because both sides come from the same
      // menu_names constants.
      EXPECT_EQ(rig.shown(word), word == c.caption) << word;
    }
    EXPECT_EQ(rig.world.loadedSceneIndex(), 1) << "the menu stays until the frame ends";
    rig.world.step();
    EXPECT_EQ(rig.world.loadedSceneIndex(), c.scene);
  }
}

}  // namespace
}  // namespace asedio::test
