// The menu's settings panel: what opening and closing it reads, stores and saves, and how its
// controls reach the settings and the mixer.
#include <gtest/gtest.h>

#include "frontend/MenuRig.h"
#include "platform/audio/AudioMixer.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace asedio::test {
namespace {


// Follows a setting from the panel's controls into SettingGame, the mixer and the preference
// store. A control changes the live setting at once, and the volumes and the mute reach the mixer
// at once too. The store gets the values only when the panel closes, or when saveBeforeLeaving()
// runs with the panel open. This list names the keys one close writes, so the tests can ask for
// all of them or for none. The last test builds a menu by hand with no SettingGame in its world.
constexpr const char* kEveryKey[] = {"Volumen Sound", "Volumen Music", "Sensivility", "invertAxis",
                                     "muteAll",       "DualControl",   "ArmaEspecialUno", "ArmaEspecialDos",
                                     "ArmaEspecialTres", "TypeControl", "AutoApuntado", "Dificultad"};

float level(SettingGame& s, const char* parameter) {
  // Starts at a level no test expects, so a read that writes nothing can't pass the comparison by
  // chance.
  float db = 999.f;
  EXPECT_TRUE(s.mixer->GetFloat(parameter, db)) << parameter;
  return db;
}

TEST(ControlMenusInicioSettings, OpeningAndClosingUntouchedWritesEveryKeyAndFlipsTheDualFlagOnce) {
  MenuRig rig;
  PrefsStore& prefs = rig.world.prefs();
  ASSERT_TRUE(rig.settings().GetDualControl()) << "an empty store loads dual control on";
  rig.press(menu_names::kBotonAjustes);
  for (const char* key : kEveryKey) EXPECT_FALSE(prefs.hasKey(key)) << key << " is written only on close";
  rig.press(menu_names::kBotonCerrarSettings);
  for (const char* key : kEveryKey) EXPECT_TRUE(prefs.hasKey(key)) << key;
  // Loaded as on, flipped once by the opening, stored as 0. The default 9 keeps a missing key from
  // passing for that 0.
  EXPECT_EQ(prefs.getInt("DualControl", 9), 0);
  EXPECT_EQ(prefs.getInt("TypeControl", 9), 1) << "the layout an empty store loads";
  EXPECT_EQ(prefs.getFloat("Volumen Music"), -11.f);
}

TEST(ControlMenusInicioSettings, OpeningShowsTheStoredValuesOnTheControls) {
  MenuRig rig;
  SettingGame& s = rig.settings();
  // The values go in before the panel opens, because opening is what copies them to the controls.
  s.SetVolumenSound(-30.f);
  s.SetVolumenMusic(-45.f);
  s.SetSensivility(7.f);
  s.SetAxexInvert(true);
  s.SetAutoApuntado(false);
  s.SetMute(true);
  s.SetTypeControl(0);
  rig.press(menu_names::kBotonAjustes);
  ControlMenusInicio& menu = rig.menu();
  EXPECT_EQ(menu.sliderSound->value(), -30.f);
  EXPECT_EQ(menu.sliderMusic->value(), -45.f);
  EXPECT_EQ(menu.sliderSensivility->value(), 7.f);
  EXPECT_TRUE(menu.invertAxis->isOn());
  EXPECT_FALSE(menu.autoApuntado->isOn());
  EXPECT_EQ(menu.buttonMute->targetGraphic->sprite, menu.soundNo);
  EXPECT_EQ(rig.layoutCaption(), menu_names::kTextDual);
  // Showing the volumes on their sliders is what hands them to the mixer.
  EXPECT_EQ(level(s, "VolumenFx"), -30.f);
  EXPECT_EQ(level(s, "VolumenMusic"), -45.f);
}

TEST(ControlMenusInicioSettings, ControlsChangeTheSettingsAtOnceAndTheStoreOnClose) {
  MenuRig rig;
  SettingGame& s = rig.settings();
  ControlMenusInicio& menu = rig.menu();
  rig.press(menu_names::kBotonAjustes);
  // Setting a slider's value stands for dragging it: the change goes through to the settings
  // without the panel being closed.
  menu.sliderSound->setValue(-20.f);
  menu.sliderMusic->setValue(-60.f);
  menu.sliderSensivility->setValue(15.f);
  rig.press(menu_names::kToggleInvertAxis);
  rig.press(menu_names::kButtonMute);
  EXPECT_EQ(s.GetVolumenSound(), -20.f);
  EXPECT_EQ(s.GetVolumenMusic(), -60.f);
  EXPECT_EQ(s.GetSensivility(), 15.f);
  EXPECT_TRUE(s.GetInvertAxis());
  EXPECT_TRUE(s.GetMute());
  EXPECT_EQ(level(s, "VolumenFx"), -20.f);
  EXPECT_EQ(level(s, "VolumenMusic"), -60.f);
  // Mute acts on the master level alone. The effects and music levels checked above keep their own
  // values, so unmuting has only the master to bring back to 0.
  EXPECT_EQ(level(s, "VolumenMaster"), -80.f);
  EXPECT_EQ(menu.buttonMute->targetGraphic->sprite, menu.soundNo);
  // The live value is already 15 here, yet the store knows nothing of it until the close below.
  EXPECT_FALSE(rig.world.prefs().hasKey("Sensivility"));

  rig.press(menu_names::kButtonMute);
  EXPECT_FALSE(s.GetMute());
  EXPECT_EQ(level(s, "VolumenMaster"), 0.f);
  EXPECT_EQ(menu.buttonMute->targetGraphic->sprite, menu.soundSi);

  rig.press(menu_names::kBotonCerrarSettings);
  PrefsStore& prefs = rig.world.prefs();
  EXPECT_EQ(prefs.getFloat("Volumen Sound"), -20.f);
  EXPECT_EQ(prefs.getFloat("Sensivility"), 15.f);
  EXPECT_EQ(prefs.getInt("invertAxis", 9), 0) << "inverted look is stored as 0";
}

// The run may end with the panel open (a stop signal, the window closed, the page hidden): its changes
// go into the store as closing it would; with the panel closed, nothing unsaved is written.
TEST(ControlMenusInicioSettings, LeavingTheRunWithThePanelOpenStoresItsChanges) {
  MenuRig rig;
  SettingGame& s = rig.settings();
  s.SetSensivility(3.f);  // no panel open: the callers decide when such a change is saved
  rig.world.saveBeforeLeaving();
  EXPECT_FALSE(rig.world.prefs().hasKey("Sensivility"));

  rig.press(menu_names::kBotonAjustes);
  // Moved on from the 3 set above, so the 15 found in the store must come from the open panel.
  rig.menu().sliderSensivility->setValue(15.f);
  rig.menu().sliderMusic->setValue(-60.f);
  rig.world.saveBeforeLeaving();
  PrefsStore& prefs = rig.world.prefs();
  EXPECT_EQ(prefs.getFloat("Sensivility"), 15.f);
  EXPECT_EQ(prefs.getFloat("Volumen Music"), -60.f);
  EXPECT_TRUE(rig.shown(menu_names::kSettings)) << "the run may go on: the panel stays open";
}

TEST(ControlMenusInicioSettings, WithoutSettingsThePanelStillOpensFollowsTheArrowsAndStoresNothing) {
  World world;
  // No scene is loaded, and only the panels and captions that the checks read are filled in; the
  // sliders, toggles and mute button stay unset, so the handlers must cope without them as well.
  auto& menu = world.createObject("Menu").addComponent<ControlMenusInicio>();
  menu.inicio = &world.createObject("Inicio");
  menu.escenas = &world.createObject("Escenas");
  menu.settings = &world.createObject("Settings");
  menu.textDual = &world.createObject("Dual").addComponent<Text>();
  menu.textStaticJoystick = &world.createObject("Static").addComponent<Text>();
  menu.textDynamicJoystick = &world.createObject("Dynamic").addComponent<Text>();
  // A frame is run before the check, so the menu has had its chance to find settings and has found
  // none.
  world.step();
  ASSERT_FALSE(menu.managerSetting);

  menu.ActivaSettings();
  EXPECT_TRUE(menu.settings->activeSelf());
  EXPECT_TRUE(menu.textDual->enabled()) << "a fresh menu shows layout 0";
  menu.ChangeControlMas();
  EXPECT_TRUE(menu.textStaticJoystick->enabled());
  EXPECT_FALSE(menu.textDual->enabled());
  // With no settings to change, these calls only have to come back without failing, and the close
  // after them must still switch the panels.
  menu.ChangeControl();
  menu.Mute();
  menu.ChangeSensivility(3.f);
  menu.desactivaSettings();
  EXPECT_TRUE(menu.escenas->activeSelf());
  EXPECT_FALSE(menu.settings->activeSelf());
  for (const char* key : kEveryKey) EXPECT_FALSE(world.prefs().hasKey(key)) << key;
}

}  // namespace
}  // namespace asedio::test
