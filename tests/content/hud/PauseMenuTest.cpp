// The pause menu in a match scene: every control reaches its handler, one mixer for the whole run,
// and settings changed in the menu are found again by the next run on the same data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/GameScenes.h"
#include "content/MatchScene.h"
#include "content/hud/PauseMenu.h"
#include "frontend/SettingGame.h"
#include "match/GameManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/prefs/PrefsStore.h"
#include "support/TempDataFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"
#include "support/ScreenPoints.h"

namespace asedio::test {
namespace {

namespace fs = std::filesystem;

// The match scene, which wires the settings object before the hub and the menu under the HUD.
void buildMatchWithPauseMenu(World& world) {
  // Built once and shared by all matches, including the two runs some tests make one after the
  // other. It is const, so no match can change it for the next.
  static const GameMaps maps = testGameMaps();
  buildMatchScene(world, *maps.of("Pueblo"));
}

// One run of the game with a match loaded, driven through its controls. The click, slider and
// toggle helpers act on the components themselves, so they work while the menu is hidden or
// covered; tests that care about what the player can reach go through UiSystem instead.
struct PauseMatch {
  World world;
  // With the default configuration no data folder is named. Tests that need settings to last from
  // one run to the next pass their own.
  explicit PauseMatch(WorldConfig config = {}) : world(std::move(config)) {
    // An empty scene is enough here: the main menu button only needs somewhere to go, and the test
    // looks at the scene index alone.
    world.registerScene(kSceneMenu, "Menu", [](World&) {});
    world.registerScene(kScenePueblo, "Pueblo", buildMatchWithPauseMenu);
    world.loadSceneNow(kScenePueblo);
    world.step();
  }
  // Looked up on every call, because loading a scene again replaces the hub and a kept reference
  // would dangle.
  GameManager& hub() { return *world.findFirst<GameManager>(true); }
  SceneObject& part(const char* name) {
    SceneObject* o = world.findObject(name, true);
    // ASSERT cannot be used in a function that returns a value, so the missing name is reported
    // with EXPECT.
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  void click(const char* name) { part(name).getComponent<Button>()->onClick.invoke(); }
  Slider& slider(const char* name) { return *part(name).getComponent<Slider>(); }
  Toggle& toggle(const char* name) { return *part(name).getComponent<Toggle>(); }
  float level(const char* parameter) {
    // A starting value that no check expects, so a level that was never written cannot pass for a
    // real one.
    float db = 1234.f;
    EXPECT_TRUE(hub().audioMixer->GetFloat(parameter, db)) << parameter;
    return db;
  }
  void pressBack() {
    // Press and release each get their own step, so one frame sees the key down and the next sees
    // it up, and a later press counts as a new one. During play this pauses the match and opens
    // the menu.
    world.input().pressKey(Key::Back);
    world.step();
    world.input().releaseKey(Key::Back);
    world.step();
  }
};

TEST(PauseMenuScene, TheHubHoldsTheMenuTheSettingsAndTheirMixer) {
  PauseMatch match;
  GameManager& hub = match.hub();
  ASSERT_TRUE(hub.setting);
  // The hub must hold the same settings object that the static instance gives, not an equal copy,
  // and share its mixer. Otherwise a change in the menu would not reach what the rest of the game
  // reads.
  EXPECT_EQ(hub.setting.get(), SettingGame::instanceSetting.get());
  EXPECT_EQ(hub.audioMixer, hub.setting->mixer);
  EXPECT_EQ(hub.hudPaused.get(), &match.part(pause_names::kHudPaused));
  // Both panels exist from the start but stay hidden, which is why the lookups in this file
  // include inactive objects.
  EXPECT_FALSE(hub.hudPaused->activeSelf());
  EXPECT_FALSE(hub.hudMensajeQuit->activeSelf());
  EXPECT_TRUE(hub.sliderSound && hub.sliderMusic && hub.sliderSensivility);
  EXPECT_TRUE(hub.invertAxis && hub.autoApuntado && hub.buttonMute);
  EXPECT_TRUE(hub.textDual && hub.TextStatickJoystick && hub.TextDynamicJoystick);
  // The stored music level (-11 on a fresh store) reached the mixer through the slider's handler.
  EXPECT_FLOAT_EQ(hub.sliderMusic->value(), -11.f);
  EXPECT_FLOAT_EQ(match.level("VolumenMusic"), -11.f);
  EXPECT_FLOAT_EQ(hub.sliderSensivility->value(), 10.f);
}

TEST(PauseMenuScene, EveryControlReachesItsHandler) {
  struct Case {
    const char* what;
    std::function<void(PauseMatch&)> act;
    std::function<bool(PauseMatch&)> happened;
  };
  // Each entry names a control, uses it and tells whether its effect arrived. The float levels are
  // compared with == because whole numbers such as -30 are exact in a float and should come
  // through unchanged.
  const std::vector<Case> cases{
      {"pause control", [](PauseMatch& m) { m.click(pause_names::kButtonPausa); },
       [](PauseMatch& m) { return m.hub().IsPausedGame() && m.hub().hudPaused->activeSelf(); }},
      {"effects slider", [](PauseMatch& m) { m.slider(pause_names::kSliderSound).setValue(-30.f); },
       [](PauseMatch& m) { return m.level("VolumenFx") == -30.f && m.hub().setting->GetVolumenSound() == -30.f; }},
      {"music slider", [](PauseMatch& m) { m.slider(pause_names::kSliderMusic).setValue(-50.f); },
       [](PauseMatch& m) { return m.level("VolumenMusic") == -50.f; }},
      {"sensitivity slider", [](PauseMatch& m) { m.slider(pause_names::kSliderSensivility).setValue(4.f); },
       [](PauseMatch& m) { return m.hub().setting->GetSensivility() == 4.f; }},
      {"inverted look", [](PauseMatch& m) { m.toggle(pause_names::kToggleInvertAxis).setIsOn(true); },
       [](PauseMatch& m) { return m.hub().setting->GetInvertAxis(); }},
      {"assisted aiming", [](PauseMatch& m) { m.toggle(pause_names::kToggleAutoApuntado).setIsOn(false); },
       [](PauseMatch& m) { return !m.hub().setting->GetAutoApuntado(); }},
      {"mute", [](PauseMatch& m) { m.click(pause_names::kButtonMute); },
       [](PauseMatch& m) {
         // Muting has to show in three places: the hub's flag, the master level at -80 dB and the
         // picture on the button.
         return m.hub().muteSound && m.level("VolumenMaster") == -80.f &&
                m.hub().buttonMute->targetGraphic->sprite == m.hub().soundNo;
       }},
      {"next layout", [](PauseMatch& m) { m.click(pause_names::kButtonControlMas); },
       [](PauseMatch& m) {
         // The first layout has index 0, so one step forward gives 1.
         return m.hub().indexControl == 1 && m.part(pause_names::kTextStatickJoystick).activeSelf();
       }},
      {"previous layout", [](PauseMatch& m) { m.click(pause_names::kButtonControlMen); },
       [](PauseMatch& m) {
         // One step back from index 0 wraps round to 2, the last layout.
         return m.hub().indexControl == 2 && m.part(pause_names::kTextDynamicJoystick).activeSelf();
       }},
      {"continue",
       [](PauseMatch& m) {
         // The menu is opened first, since a match that was never paused would meet the condition
         // below without the button doing anything.
         m.pressBack();
         m.click(pause_names::kButtonContinuar);
       },
       [](PauseMatch& m) { return !m.hub().hudPaused->activeSelf() && !m.hub().IsPausedGame(); }},
      {"quit asks first", [](PauseMatch& m) { m.click(pause_names::kButtonSalir); },
       [](PauseMatch& m) { return m.hub().hudMensajeQuit->activeSelf() && !m.world.quitRequested(); }},
      {"quit cancelled",
       [](PauseMatch& m) {
         // The question has to be on screen before NO is pressed; it starts hidden, so NO alone
         // would prove nothing.
         m.click(pause_names::kButtonSalir);
         m.click(pause_names::kButtonSalirNo);
       },
       [](PauseMatch& m) { return !m.hub().hudMensajeQuit->activeSelf() && !m.world.quitRequested(); }},
      {"quit confirmed",
       [](PauseMatch& m) {
         m.click(pause_names::kButtonSalir);
         m.click(pause_names::kButtonSalirSi);
       },
       [](PauseMatch& m) { return m.world.quitRequested(); }},
      {"main menu",
       [](PauseMatch& m) {
         m.click(pause_names::kButtonMenu);
         // The scene index is read after a step, so the world has had a frame to carry out the
         // change of scene.
         m.world.step();
       },
       [](PauseMatch& m) { return m.world.loadedSceneIndex() == kSceneMenu; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case gets its own match, destroyed before the next one is built, so no control can
    // pass on the effect of an earlier one.
    PauseMatch match;
    c.act(match);
    EXPECT_TRUE(c.happened(match));
  }
}

TEST(PauseMenuScene, ALaterMatchKeepsTheSettingsAndTheirMixer) {
  PauseMatch match;
  // A plain pointer, used only to compare identity after the second load.
  SettingGame* settings = SettingGame::instanceSetting.get();
  // Holding a share keeps this mixer alive across the load, so a new mixer could not appear at the
  // same address and pass the comparison below.
  std::shared_ptr<AudioMixer> mixer = settings->mixer;
  match.hub().MuteAll();
  // Loads the same scene again in the same world, as a later match would. The settings have to
  // survive although the scene's own objects are replaced.
  match.world.loadSceneNow(kScenePueblo);
  match.world.step();
  EXPECT_EQ(SettingGame::instanceSetting.get(), settings);
  // The scene wires a settings object each time it is built, so a second one must not remain. The
  // search includes inactive objects, so a merely disabled duplicate would be counted too.
  EXPECT_EQ(match.world.findAll<SettingGame>(true).size(), 1u);
  EXPECT_EQ(match.hub().audioMixer, mixer);
  EXPECT_TRUE(match.hub().muteSound);  // unsaved, but still in force in the running settings
}

TEST(PauseMenuScene, ThePauseControlIsReachableOnlyWhileNoPanelCoversIt) {
  PauseMatch match;
  GameManager& hub = match.hub();
  UiSystem& ui = match.world.system<UiSystem>();
  // Taken once as a screen point, so the same spot is tested with each panel open and then with
  // none.
  const glm::vec2 pausa = centre(match.part(pause_names::kButtonPausa));

  // Any HUD panel on screen takes the touch; the match is not paused through the control.
  for (SceneObject* panel : {hub.HudTienda.get(), hub.HudTiendaEspecial.get(), hub.hudPaused.get()}) {
    if (!panel) continue;
    SCOPED_TRACE(panel->name);
    panel->setActive(true);
    match.world.step();
    // Something must be hit, and it must not be the pause control: a panel that let the touch fall
    // through would fail one of the two checks.
    Graphic* hit = ui.hitTest(pausa);
    ASSERT_NE(hit, nullptr);
    EXPECT_NE(&hit->object(), &match.part(pause_names::kButtonPausa));
    // Hidden again before the next panel, so each is tested alone and the real click after the
    // loop finds the control uncovered.
    panel->setActive(false);
    match.world.step();
  }

  // This click goes by position through the UI system, unlike PauseMatch::click, so it also proves
  // that the control can be reached.
  ui.click(pausa);
  EXPECT_TRUE(hub.IsPausedGame());
  EXPECT_TRUE(hub.hudPaused->activeSelf());
  // The position of the continue button is worked out only now, after the menu has opened.
  ui.click(centre(match.part(pause_names::kButtonContinuar)));
  EXPECT_FALSE(hub.IsPausedGame());
  EXPECT_FALSE(hub.hudPaused->activeSelf());
}

// Supplies one data folder for two runs in a row. Each test gets its own fixture and so its own
// folder object, which outlives the matches created in the test body.
class PauseMenuRuns : public ::testing::Test {
 protected:
  WorldConfig config() const {
    WorldConfig c;
    c.dataDir = dir_.path();
    return c;
  }
  test::TempDataFolder dir_{"pause-menu"};
};

TEST_F(PauseMenuRuns, SettingsChangedInTheMenuAreFoundByTheNextRun) {
  {
    // The inner block ends the first run before the second begins. The settings instance is
    // static, so two runs alive at once would compete for it.
    PauseMatch first(config());
    first.pressBack();
    // The values differ from the defaults, for example -36 against -11 for the music and 6 against
    // 10 for the sensitivity, so a run that loaded nothing could not pass.
    first.slider(pause_names::kSliderSound).setValue(-24.f);
    first.slider(pause_names::kSliderMusic).setValue(-36.f);
    first.slider(pause_names::kSliderSensivility).setValue(6.f);
    first.toggle(pause_names::kToggleInvertAxis).setIsOn(true);
    first.toggle(pause_names::kToggleAutoApuntado).setIsOn(false);
    first.click(pause_names::kButtonMute);
    first.click(pause_names::kButtonControlMen);  // layout 2
    // No save is called here, so keeping the values is left to the menu and to the end of the run.
    first.click(pause_names::kButtonContinuar);
  }
  PauseMatch next(config());
  // The stored values are checked first in the settings object and then in the hub's controls and
  // mixer, which separates a failure to load from a failure to apply.
  const SettingGame& s = *SettingGame::instanceSetting;
  EXPECT_FLOAT_EQ(s.GetVolumenSound(), -24.f);
  EXPECT_FLOAT_EQ(s.GetVolumenMusic(), -36.f);
  EXPECT_FLOAT_EQ(s.GetSensivility(), 6.f);
  EXPECT_TRUE(s.GetInvertAxis());
  EXPECT_FALSE(s.GetAutoApuntado());
  EXPECT_TRUE(s.GetMute());
  EXPECT_EQ(s.GetTypeControl(), 2);
  // And the new match shows them and applies them.
  GameManager& hub = next.hub();
  EXPECT_FLOAT_EQ(hub.sliderSound->value(), -24.f);
  EXPECT_FLOAT_EQ(hub.sliderSensivility->value(), 6.f);
  EXPECT_TRUE(hub.invertAxis->isOn());
  EXPECT_FALSE(hub.autoApuntado->isOn());
  EXPECT_TRUE(hub.muteSound);
  EXPECT_FLOAT_EQ(next.level("VolumenMaster"), -80.f);
  // The effects level stays at -24 although the sound is muted. Muting acts on the master level
  // alone, so the chosen volumes are still there when it is lifted.
  EXPECT_FLOAT_EQ(next.level("VolumenFx"), -24.f);
  EXPECT_TRUE(hub.TextDynamicJoystick->activeSelf());
}

TEST_F(PauseMenuRuns, QuittingFromTheMenuKeepsTheChanges) {
  {
    PauseMatch first(config());
    first.pressBack();
    // A fractional value, so storing the sensitivity as a whole number would show up as 12 or 13.
    first.slider(pause_names::kSliderSensivility).setValue(12.5f);
    first.click(pause_names::kButtonSalir);
    first.click(pause_names::kButtonSalirSi);
    // Quitting only sets a request; the world lives on until the block ends, so it can still be
    // asked here.
    ASSERT_TRUE(first.world.quitRequested());
  }
  PauseMatch next(config());
  EXPECT_FLOAT_EQ(SettingGame::instanceSetting->GetSensivility(), 12.5f);
}

// A stop signal, the window closed or the page hidden while the menu is open: what it changed is
// saved before the run ends, and the menu still works if the run goes on.
TEST_F(PauseMenuRuns, LeavingTheRunWithTheMenuOpenKeepsTheChanges) {
  {
    PauseMatch first(config());
    first.pressBack();
    first.slider(pause_names::kSliderSensivility).setValue(7.5f);
    first.click(pause_names::kButtonControlMen);  // layout 2
    // Called with the menu still open, with neither continue nor quit pressed, so the changes have
    // to be saved from the open menu.
    EXPECT_TRUE(first.world.saveBeforeLeaving());
    // Saving must leave the menu open and the match paused, or a run that goes on would resume
    // behind the player's back.
    EXPECT_TRUE(first.hub().hudPaused->activeSelf());
    EXPECT_TRUE(first.hub().IsPausedGame());
  }
  {
    PauseMatch next(config());
    EXPECT_FLOAT_EQ(SettingGame::instanceSetting->GetSensivility(), 7.5f);
    // The layout was chosen by stepping back from 0 to 2, so finding 2 shows that the choice
    // itself was stored and not the starting layout.
    EXPECT_EQ(SettingGame::instanceSetting->GetTypeControl(), 2);
  }
}

}  // namespace
}  // namespace asedio::test
