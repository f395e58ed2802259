// The menu's touch-layout choice: the arrows cycle forwards and backwards, each change stores the
// layout and flips the dual-control flag, and the caption shown follows the number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/MenuRig.h"

namespace asedio::test {
namespace {


// Drives the layout choice of the settings panel and compares the caption shown with the stored
// number and the dual flag. Number 0 goes with the dual caption, 1 with the static joystick and 2
// with the dynamic one. Opening the panel takes the stored number into the menu and flips the dual
// flag, so a number has to be stored before the settings button is pressed.
TEST(ControlMenusInicioLayout, ArrowsCycleTheCaptionsAndStoreTheLayout) {
  struct Case {
    const char* what;
    int stored;
    const char* arrow;
    std::vector<const char*> captions;  // after each press
    int finallyStored;
  };
  // The steps wrap at both ends: forwards from 1 gives 2, 0, 1, and backwards from 0 gives 2, 1,
  // 0.
  const Case cases[] = {
      {"forwards from static",
       1,
       menu_names::kButtonControlMas,
       {menu_names::kTextDynamicJoystick, menu_names::kTextDual, menu_names::kTextStaticJoystick},
       1},
      {"backwards from dual", 0, menu_names::kButtonControlMen, {menu_names::kTextDynamicJoystick}, 2},
      {"backwards round",
       0,
       menu_names::kButtonControlMen,
       {menu_names::kTextDynamicJoystick, menu_names::kTextStaticJoystick, menu_names::kTextDual},
       0},
      {"forwards from dynamic", 2, menu_names::kButtonControlMas, {menu_names::kTextDual}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MenuRig rig;
    SettingGame& s = rig.settings();
    s.SetTypeControl(c.stored);
    // Read before the panel opens, since the opening is already the first flip.
    const bool dualBefore = s.GetDualControl();
    rig.press(menu_names::kBotonAjustes);
    for (const char* expected : c.captions) {
      rig.press(c.arrow);
      EXPECT_EQ(rig.layoutCaption(), expected);
    }
    EXPECT_EQ(s.GetTypeControl(), c.finallyStored);
    // One flip for the opening and one per press.
    const bool flippedOddTimes = (1 + c.captions.size()) % 2 == 1;
    // Three presses and the opening make 4 flips, one press and the opening make 2, so in these
    // cases the flag ends as it began.
    EXPECT_EQ(s.GetDualControl(), flippedOddTimes ? !dualBefore : dualBefore);
  }
}

TEST(ControlMenusInicioLayout, OpeningShowsTheCaptionOfTheStoredLayoutWithDynamicForAnyOther) {
  struct Case {
    int stored;
    const char* caption;
  };
  for (Case c : {Case{0, menu_names::kTextDual}, Case{1, menu_names::kTextStaticJoystick},
                 Case{2, menu_names::kTextDynamicJoystick}, Case{-2, menu_names::kTextDynamicJoystick},
                 Case{-1, menu_names::kTextDynamicJoystick}, Case{7, menu_names::kTextDynamicJoystick}}) {
    SCOPED_TRACE(c.stored);
    MenuRig rig;
    rig.settings().SetTypeControl(c.stored);
    rig.press(menu_names::kBotonAjustes);
    EXPECT_EQ(rig.layoutCaption(), c.caption);
    // The menu keeps the number as stored, even 7 or -2; only the caption falls back.
    EXPECT_EQ(rig.menu().indexControl, c.stored);
    EXPECT_EQ(rig.settings().GetTypeControl(), c.stored) << "stored back unchanged";
  }
}

TEST(ControlMenusInicioLayout, TheDualToggleStoresMinusTwoAndShowsTheDualCaptionByTheFlag) {
  MenuRig rig;
  SettingGame& s = rig.settings();
  ControlMenusInicio& menu = rig.menu();
  rig.press(menu_names::kBotonAjustes);  // layout 1 stored, dual flag now false
  ASSERT_FALSE(s.GetDualControl());
  menu.ChangeControl();
  EXPECT_EQ(s.GetTypeControl(), -2);
  EXPECT_TRUE(s.GetDualControl());
  EXPECT_TRUE(menu.textDual->enabled());
  menu.ChangeControl();
  EXPECT_FALSE(s.GetDualControl());
  EXPECT_FALSE(menu.textDual->enabled());

  // -2 lies outside 0..2: the panel reopened shows the dynamic joystick's caption.
  rig.press(menu_names::kBotonCerrarSettings);
  // Closing the settings leads to the map choice, so they are reopened with that panel's own
  // button.
  rig.press(menu_names::kBotonAjustesEscenas);
  EXPECT_EQ(rig.layoutCaption(), menu_names::kTextDynamicJoystick);
}

}  // namespace
}  // namespace asedio::test
