// The hub's pause menu: the Back key, closing the menu, the settings handlers, mute, the layout
// cycle, saving and quitting, and pauses nested in every order the panels allow.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/RecordingAnalytics.h"
#include "match/MatchTestWorld.h"
#include "match/Score.h"
#include "platform/audio/AudioMixer.h"
#include "platform/input/Input.h"
#include "platform/kit/Crosshair.h"
#include "platform/kit/TouchController.h"
#include "platform/kit/TouchInput.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace asedio::test {
namespace {

// Checks that pausing, menus, shops and settings leave a match in the right state however they are
// combined. PauseScene builds the panels, widgets and mixer, wires them into a hub and steps once,
// so tests start from a running match. They then press Back through the input or call the hub's
// handlers, and read back the time scale, the panels, the settings and the stored preferences. Two
// pieces of shared state matter throughout: currentTimeScale, the scale to restore on resuming,
// and actualizaRegistroSetting, the mark for settings changes waiting to be saved.
const std::vector<std::string> kEveryKey{"Volumen Sound", "Volumen Music", "Sensivility",     "invertAxis",
                                         "muteAll",       "DualControl",   "ArmaEspecialUno", "ArmaEspecialDos",
                                         "ArmaEspecialTres", "TypeControl", "AutoApuntado"};

// A match hub with the pause menu's panels, widgets and kit parts, and optionally the settings.
struct PauseScene {
  MatchTestWorld match;
  // Bound to a member of match, so match must be declared first.
  World& world = match.world;
  SettingGame* settings = nullptr;
  // Created before the constructor body runs, which exposes its parameters and hands it to the
  // hub.
  std::shared_ptr<AudioMixer> mixer = AudioMixer::create();
  SceneObject* hudPaused = nullptr;
  SceneObject* hudMensajeQuit = nullptr;
  SceneObject* tienda = nullptr;
  SceneObject* tiendaEspecial = nullptr;
  SceneObject* controlDual = nullptr;
  SceneObject* textDual = nullptr;
  SceneObject* textStatic = nullptr;
  SceneObject* textDynamic = nullptr;
  TouchInput* touch = nullptr;
  TouchController* controller = nullptr;
  Crosshair* crosshair = nullptr;
  Image* muteImage = nullptr;
  Toggle* aim = nullptr;
  Text* dinero = nullptr;
  Score* score = nullptr;
  GameManager* hub = nullptr;
  // The two pictures are separate objects, so comparing pointers tells which one the mute button
  // shows.
  std::shared_ptr<const Sprite> soundSi = std::make_shared<Sprite>(Sprite{"soundSi", "ui", {}});
  std::shared_ptr<const Sprite> soundNo = std::make_shared<Sprite>(Sprite{"soundNo", "ui", {}});

  SceneObject* hidden(const std::string& name) {
    SceneObject* o = &world.createObject(name);
    o->setActive(false);
    return o;
  }

  // `stored` runs on the settings before the hub's first tick, as a stored value would be loaded.
  explicit PauseScene(bool withSettings = true, const std::function<void(SettingGame&)>& stored = {}) {
    // The three names must match the ones the tests read back with GetFloat. They start at 0 dB,
    // so a handler's effect is visible as a change.
    mixer->exposeParameter("VolumenMaster", mixer->master(), 0.f);
    mixer->exposeParameter("VolumenFx", mixer->addGroup("Fx"), 0.f);
    mixer->exposeParameter("VolumenMusic", mixer->addGroup("Music"), 0.f);
    // Without settings the hub has nowhere to record changes; several tests run both ways to show
    // that the handlers still work and nothing is stored.
    if (withSettings) {
      settings = &match.addSettings();
      if (stored) stored(*settings);
    }
    hudPaused = hidden("HudPaused");
    hudMensajeQuit = hidden("HudMensajeQuit");
    tienda = hidden("HudTienda");
    tiendaEspecial = hidden("HudTiendaEspecial");
    controlDual = &world.createObject("ControlDual");
    textDual = &world.createObject("TextDual");
    textStatic = &world.createObject("TextStatickJoystick");
    textDynamic = &world.createObject("TextDynamicJoystick");
    touch = &world.createObject("TouchInput").addComponent<TouchInput>();
    controller = &world.createObject("TouchController").addComponent<TouchController>();
    crosshair = &world.createObject("Crosshair").addComponent<Crosshair>();
    SceneObject& mute = world.createObject("ButtonMute");
    muteImage = &mute.addComponent<Image>();
    mute.addComponent<Button>();
    aim = &world.createObject("ToggleAutoApuntado").addComponent<Toggle>();
    dinero = &world.createObject("TextDinero").addComponent<Text>();
    SceneObject& results = world.createObject("PanelScore");
    results.setActive(false);  // the results screen is created when its panel is first shown
    score = &results.addComponent<Score>();
    // Everything above exists by now, so the hub gets its full wiring before the step below gives
    // it its first tick. Objects added later would miss that.
    hub = &match.addHub("Pueblo", [this](GameManager& h) {
      h.audioMixer = mixer;
      h.hudPaused = hudPaused;
      h.hudMensajeQuit = hudMensajeQuit;
      h.HudTienda = tienda;
      h.HudTiendaEspecial = tiendaEspecial;
      h.controlDual = controlDual;
      h.textDual = textDual;
      h.TextStatickJoystick = textStatic;
      h.TextDynamicJoystick = textDynamic;
      h.playerControl = touch;
      h.controllerTouch = controller;
      h.miraAutoApuntado = crosshair;
      h.buttonMute = muteImage->getComponent<Button>();
      h.soundSi = soundSi;
      h.soundNo = soundNo;
      h.autoApuntado = aim;
      h.textDinero = dinero;
      h.scoreGame = score;
    });
    world.step();
  }

  float scale() const { return match.world.time().timeScale(); }
  float master() const {
    // A starting value that matches neither level the tests expect (-80 and 0), so a read that
    // fails to write db cannot pass.
    float db = 1234.f;
    mixer->GetFloat("VolumenMaster", db);
    return db;
  }

  // One frame in which the Back key went down.
  void pressBack() {
    world.input().pressKey(Key::Back);
    world.step();
    world.input().releaseKey(Key::Back);
    // A frame with the key up separates two calls, so each one counts as a new press. One
    // pressBack therefore costs two frames.
    world.step();
  }

  int levelCompletes() const {
    int n = 0;
    // Adds the comparison itself, 1 for a LevelComplete event and 0 for the others.
    for (const auto& sent : match.analytics->sent) n += sent.event == AnalyticsEvent::LevelComplete;
    return n;
  }
};

TEST(GameManagerPauseConvention, APauseWhileStoppedKeepsTheScaleSavedBefore) {
  PauseScene scene;
  scene.world.time().setTimeScale(0.5f);
  scene.hub->pausaPartida();
  EXPECT_FLOAT_EQ(scene.hub->currentTimeScale, 0.5f);
  // Saving again here would store the live scale, 0, and resuming would then have no running scale
  // to go back to.
  scene.hub->pausaPartida();  // already stopped: the saved 0.5 stands
  EXPECT_FLOAT_EQ(scene.hub->currentTimeScale, 0.5f);
  EXPECT_FLOAT_EQ(scene.scale(), 0.f);
  EXPECT_TRUE(scene.hub->IsPausedGame());
  scene.hub->reanudaPartida();
  // The match returns to 0.5, not to full speed: the resume uses the saved scale.
  EXPECT_FLOAT_EQ(scene.scale(), 0.5f);
  EXPECT_FALSE(scene.hub->IsPausedGame());
}

TEST(GameManagerBackKey, PausesAndShowsTheMenuWhenNoShopIsOpen) {
  PauseScene scene;
  scene.pressBack();
  EXPECT_TRUE(scene.hudPaused->activeSelf());
  EXPECT_FLOAT_EQ(scene.scale(), 0.f);
  EXPECT_FLOAT_EQ(scene.hub->currentTimeScale, 1.f);
  EXPECT_TRUE(scene.hub->IsPausedGame());
  EXPECT_EQ(scene.levelCompletes(), 0);

  // A second press while the menu is up changes nothing; it does not close the menu either.
  scene.hub->currentTimeScale = 0.75f;
  scene.pressBack();
  EXPECT_TRUE(scene.hudPaused->activeSelf());
  EXPECT_FLOAT_EQ(scene.hub->currentTimeScale, 0.75f);
}

TEST(GameManagerBackKey, WithAShopOpenTheMenuShowsAndTheShopKeepsThePause) {
  // Both shops follow the same rule: whichever panel paused the match first owns the saved scale
  // and is the one to restore it.
  for (bool blackMarket : {false, true}) {
    SCOPED_TRACE(blackMarket ? "black market" : "weapon shop");
    PauseScene scene;
    if (blackMarket) {
      scene.hub->ActiveTiendaEspecial();
      ASSERT_TRUE(scene.tiendaEspecial->activeSelf());
    } else {
      scene.hub->ActiveTienda();
      ASSERT_TRUE(scene.tienda->activeSelf());
    }
    scene.hub->currentTimeScale = 0.6f;  // what the shop saved: Back must not save again
    scene.pressBack();
    EXPECT_TRUE(scene.hudPaused->activeSelf());
    EXPECT_FLOAT_EQ(scene.scale(), 0.f);
    EXPECT_FLOAT_EQ(scene.hub->currentTimeScale, 0.6f);

    // Closing the menu hides it but must look for an open shop before resuming, or the match would
    // run behind the shop.
    scene.hub->ExitPauseMenu();
    EXPECT_FALSE(scene.hudPaused->activeSelf());
    EXPECT_FLOAT_EQ(scene.scale(), 0.f);  // the shop still holds the pause
    EXPECT_TRUE(scene.hub->IsPausedGame());

    if (blackMarket) {
      scene.hub->DesactivaTiendaEspecial();
    } else {
      scene.hub->DesactivaTienda();
    }
    // The shop's own close performs the resume, with the 0.6 that was kept through the whole Back
    // and close sequence.
    EXPECT_FLOAT_EQ(scene.scale(), 0.6f);
    EXPECT_FALSE(scene.hub->IsPausedGame());
  }
}

TEST(GameManagerBackKey, WithTheResultsUpItShowsThemAllSendsOneEventAndPauses) {
  PauseScene scene;
  // This number is expected in the event below, next to the scene name given to the hub.
  scene.hub->_wavesPlayer = 6;
  scene.score->object().setActive(true);
  // The results screen needs a frame after its panel is shown; the assertion makes sure that it is
  // up before Back is pressed.
  scene.world.step();
  ASSERT_TRUE(scene.score->GetActive());
  scene.pressBack();
  ASSERT_EQ(scene.levelCompletes(), 1);
  EXPECT_EQ(scene.match.analytics->sent.back(),
            (RecordingAnalytics::Sent{AnalyticsEvent::LevelComplete, "Pueblo", 6}));
  // This 6 is the row state of the results screen and is unrelated to the 6 waves set above.
  EXPECT_EQ(scene.score->transitionState, 6);  // every row shown, the menu next
  EXPECT_TRUE(scene.hudPaused->activeSelf());
  EXPECT_FLOAT_EQ(scene.scale(), 0.f);
  // A second press with the results still up must not report the level again.
  scene.pressBack();
  EXPECT_EQ(scene.levelCompletes(), 1);
}

// What stands over the match when the player looks away, and what the away pause leaves behind.
struct AwayCase {
  const char* what;
  // Brings the scene into its starting state, including a marker scale where a pause already
  // exists.
  std::function<void(PauseScene&)> before;
  bool menuShown;
  // What currentTimeScale must hold after the away pause. The bare match saves its running 1; the
  // other cases must keep their markers.
  float savedScale;
  bool closingResumes;  // ExitPauseMenu runs the match again (false: a shop keeps the pause)
};

// The two calls in a row stand for one absence. The first may save the scale, the second finds the
// match stopped and must leave the saved value alone. In the bare case 1 is saved and closing the
// menu returns to 1; with a shop open 0.6 stays saved and the scale stays 0 after the menu closes;
// with the menu already up closing returns to 0.75.
TEST(GameManagerAwayPause, OpensTheMenuAsABareBackWouldAndNeverStacksThePause) {
  const AwayCase cases[] = {
      {"bare match", [](PauseScene&) {}, true, 1.f, true},
      {"weapon shop open", [](PauseScene& s) { s.hub->ActiveTienda(); s.hub->currentTimeScale = 0.6f; }, true, 0.6f, false},
      {"black market open", [](PauseScene& s) { s.hub->ActiveTiendaEspecial(); s.hub->currentTimeScale = 0.6f; }, true,
       0.6f, false},
      {"menu already up", [](PauseScene& s) { s.pressBack(); s.hub->currentTimeScale = 0.75f; }, true, 0.75f, true},
  };
  for (const AwayCase& c : cases) {
    SCOPED_TRACE(c.what);
    PauseScene scene;
    c.before(scene);
    scene.hub->pauseWhileAway();
    scene.hub->pauseWhileAway();  // blur and hidden often come together
    scene.world.step();
    EXPECT_EQ(scene.hudPaused->activeSelf(), c.menuShown);
    EXPECT_FLOAT_EQ(scene.scale(), 0.f);
    EXPECT_TRUE(scene.hub->IsPausedGame());
    EXPECT_FLOAT_EQ(scene.hub->currentTimeScale, c.savedScale);
    EXPECT_EQ(scene.levelCompletes(), 0);
    scene.hub->ExitPauseMenu();
    // With a shop open the expected scale is 0 even though 0.6 is saved, because only the menu was
    // closed.
    EXPECT_FLOAT_EQ(scene.scale(), c.closingResumes ? c.savedScale : 0.f);
  }
}

TEST(GameManagerAwayPause, LeavesTheResultsToRun) {
  PauseScene scene;
  scene.score->object().setActive(true);
  scene.world.step();
  ASSERT_TRUE(scene.score->GetActive());
  // Taken before the call, since the test cares that the state is unchanged and not which state it
  // is.
  const int stateBefore = scene.score->transitionState;
  // Differs from Back here: Back with the results up completes the rows, sends the event and opens
  // the menu, while the away pause does none of these.
  scene.hub->pauseWhileAway();
  EXPECT_FALSE(scene.hudPaused->activeSelf());
  EXPECT_EQ(scene.score->transitionState, stateBefore);
  EXPECT_EQ(scene.levelCompletes(), 0);
}

TEST(GameManagerPauseMenu, ClosingResumesAndWritesEverySettingEvenUnchanged) {
  PauseScene scene;
  scene.hub->dinero = 345;
  // Changed on the hub alone, without a handler, so the stored 0 below can only come from the
  // hub's copy being written back on closing.
  scene.hub->dualControl = false;
  scene.pressBack();
  // Shows that the store was still empty for this key, so the keys found afterwards come from
  // closing the menu.
  ASSERT_FALSE(scene.world.prefs().hasKey("TypeControl"));
  scene.hub->ExitPauseMenu();
  for (const std::string& key : kEveryKey) EXPECT_TRUE(scene.world.prefs().hasKey(key)) << key;
  // The default 9 is neither 0 nor 1, so a missing key cannot pass for a stored flag. Other reads
  // with 9 work the same way.
  EXPECT_EQ(scene.world.prefs().getInt("DualControl", 9), 0);  // the hub's copy of the flag goes back
  EXPECT_FALSE(scene.controlDual->activeSelf());
  EXPECT_EQ(scene.dinero->text, "345");
  EXPECT_FALSE(scene.hudPaused->activeSelf());
  EXPECT_FALSE(scene.hub->actualizaRegistroSetting);
  EXPECT_FLOAT_EQ(scene.scale(), 1.f);
  EXPECT_FALSE(scene.hub->IsPausedGame());
}

TEST(GameManagerPauseMenu, HandlersApplyAtOnceAndRecordOnlyWithSettings) {
  for (bool withSettings : {true, false}) {
    SCOPED_TRACE(withSettings ? "with settings" : "without settings");
    PauseScene scene(withSettings);
    GameManager& hub = *scene.hub;
    hub.ChangeVolumeSoun(-21.f);
    hub.ChangeVolumeMusic(-42.f);
    hub.ChangeSensivility(3.5f);
    hub.ChangeInvert(true);
    // The toggle is set on without calling its listeners and the handler is then given false. The
    // two disagree on purpose, which reveals which source each receiver uses.
    scene.aim->setIsOnWithoutNotify(true);
    hub.ChangeAutoApuntado(false);  // the crosshair follows the toggle, the settings the value

    float fx = 0.f, music = 0.f;
    scene.mixer->GetFloat("VolumenFx", fx);
    scene.mixer->GetFloat("VolumenMusic", music);
    EXPECT_FLOAT_EQ(fx, -21.f);
    EXPECT_FLOAT_EQ(music, -42.f);
    EXPECT_FLOAT_EQ(scene.touch->lookSensitivity, 3.5f);
    // Inverting the axis shows up as a sign of -1 on vertical look, with no frame needed in
    // between.
    EXPECT_FLOAT_EQ(scene.touch->verticalLookSign, -1.f);
    EXPECT_TRUE(scene.crosshair->assistedTargeting);
    // The mark means there is something to save, so it stays down when no settings exist to hold
    // the change.
    EXPECT_EQ(hub.actualizaRegistroSetting, withSettings);
    if (withSettings) {
      const SettingGame& s = *scene.settings;
      EXPECT_TRUE(s._updateValue);
      EXPECT_FLOAT_EQ(s.GetVolumenSound(), -21.f);
      EXPECT_FLOAT_EQ(s.GetVolumenMusic(), -42.f);
      EXPECT_FLOAT_EQ(s.GetSensivility(), 3.5f);
      EXPECT_TRUE(s.GetInvertAxis());
      EXPECT_FALSE(s.GetAutoApuntado());
    }
    hub.ExitPauseMenu();
    // Closing the menu without settings must go through quietly and leave the store untouched.
    EXPECT_EQ(scene.world.prefs().hasKey("Sensivility"), withSettings);
  }
}

TEST(GameManagerPauseMenu, MuteAllTwiceLeavesSoundOn) {
  PauseScene scene;
  GameManager& hub = *scene.hub;
  hub.MuteAll();
  EXPECT_TRUE(hub.muteSound);
  EXPECT_TRUE(scene.settings->GetMute());
  EXPECT_EQ(scene.muteImage->sprite, scene.soundNo);
  // Muting drives the master group to -80 dB; the second call brings it back to 0.
  EXPECT_FLOAT_EQ(scene.master(), -80.f);
  hub.MuteAll();
  EXPECT_FALSE(hub.muteSound);
  EXPECT_FALSE(scene.settings->GetMute());
  EXPECT_EQ(scene.muteImage->sprite, scene.soundSi);
  EXPECT_FLOAT_EQ(scene.master(), 0.f);
  EXPECT_TRUE(hub.actualizaRegistroSetting);
  hub.ExitPauseMenu();
  // The stored flag must reflect the final state after both calls, not the first change.
  EXPECT_EQ(scene.world.prefs().getInt("muteAll", 9), 0);
}

TEST(GameManagerPauseMenu, TheLayoutCycleStartsAtDualControlInEveryMatch) {
  enum Step { Mas, Men };
  struct Case {
    // The layout held by the settings before the hub's first tick.
    int stored;
    std::vector<Step> steps;
    // The index expected after the steps, counted from 0 whatever was stored.
    int layout;
  };
  // Mas goes one up and Men one down, wrapping over three layouts. A stored 2 with one Mas gives 0
  // + 1 = 1; counting from the stored value would give 0 instead. One Men from 0 wraps to 2, and
  // Men followed by Mas goes 0, 2, 0.
  const std::vector<Case> cases{
      {2, {Mas}, 1},
      {1, {Men}, 2},
      {-1, {Men}, 2},
      {0, {Mas, Mas, Mas}, 0},
      {1, {Men, Men, Men}, 0},
      {2, {Mas, Mas}, 2},
      {0, {Men, Mas}, 0},
  };
  // Indexed by layout, so its order has to follow the hub's: 0 touch pad, 1 static joystick, 2
  // dynamic joystick.
  const int kitType[] = {TouchController::TouchPad, TouchController::StaticJoystick, TouchController::DynamicJoystick};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stored " << c.stored << ", " << c.steps.size() << " steps");
    PauseScene scene(true, [&c](SettingGame& s) { s.SetTypeControl(c.stored); });
    GameManager& hub = *scene.hub;
    // The starting index ignores the stored layout; all expected results in the table rest on
    // this.
    ASSERT_EQ(hub.indexControl, 0);
    for (Step step : c.steps) {
      if (step == Mas) {
        hub.ChangeControlMas();
      } else {
        hub.ChangeControlMen();
      }
    }
    EXPECT_EQ(hub.indexControl, c.layout);
    EXPECT_EQ(scene.controller->type, kitType[c.layout]);
    EXPECT_EQ(scene.textDual->activeSelf(), c.layout == 0);
    EXPECT_EQ(scene.textStatic->activeSelf(), c.layout == 1);
    EXPECT_EQ(scene.textDynamic->activeSelf(), c.layout == 2);
    EXPECT_EQ(scene.settings->GetTypeControl(), c.layout);
    const int typeAtStart = c.stored == -1 ? 0 : c.stored;  // a stored -1 becomes 0 with dual control on
    EXPECT_EQ(hub.typeControl, typeAtStart);  // the cycle leaves the hub's copy alone
    // The cycle writes the settings object but leaves the mark down. The layout still reaches the
    // store below, because closing the menu writes without needing the mark.
    EXPECT_FALSE(hub.actualizaRegistroSetting);
    hub.ExitPauseMenu();
    EXPECT_EQ(scene.world.prefs().getInt("TypeControl", 9), c.layout);
  }
}

TEST(GameManagerPauseMenu, TheQuitConfirmationShowsAndHides) {
  PauseScene scene;
  scene.hub->ActivaMensajeQuit();
  EXPECT_TRUE(scene.hudMensajeQuit->activeSelf());
  scene.hub->DesactivaMensajeQuit();
  EXPECT_FALSE(scene.hudMensajeQuit->activeSelf());
  // Showing or dismissing the question must not by itself ask the application to quit.
  EXPECT_FALSE(scene.world.quitRequested());
}

TEST(GameManagerPauseMenu, QuittingSavesTheChangesFirst) {
  for (bool withSettings : {true, false}) {
    SCOPED_TRACE(withSettings ? "with settings" : "without settings");
    PauseScene scene(withSettings);
    scene.pressBack();
    // Leaves an unsaved change behind, so the value found in the store must have been written by
    // the quit.
    scene.hub->ChangeSensivility(5.5f);
    scene.hub->ActivaMensajeQuit();
    scene.hub->ExitAplication();
    // Quitting is a request recorded in the world, so the scene is still there to be inspected
    // afterwards.
    EXPECT_TRUE(scene.world.quitRequested());
    EXPECT_FALSE(scene.hub->actualizaRegistroSetting);
    EXPECT_EQ(scene.world.prefs().hasKey("Sensivility"), withSettings);
    if (withSettings) {
      EXPECT_FLOAT_EQ(scene.world.prefs().getFloat("Sensivility"), 5.5f);
    }
  }
}

TEST(GameManagerPauseMenu, SalvaDatosJuegoSavesAndClearsTheMark) {
  for (bool withSettings : {true, false}) {
    PauseScene scene(withSettings);
    // Raised by hand so that both variants start with a mark to clear, even the one without
    // settings, where the handlers would not raise it.
    scene.hub->actualizaRegistroSetting = true;
    scene.hub->salvaDatosJuego();
    EXPECT_FALSE(scene.hub->actualizaRegistroSetting);
    EXPECT_EQ(scene.world.prefs().hasKey("AutoApuntado"), withSettings);
  }
}

// ---- pauses nested in the orders the panels allow ----

enum class Act {
  Back,           // the Back key
  PauseControl,   // a pause control: PauseGame
  CloseMenu,      // ExitPauseMenu
  OpenShop,       // ActiveTienda
  CloseShop,      // DesactivaTienda
  OpenMarket,     // ActiveTiendaEspecial
  CloseMarket,    // DesactivaTiendaEspecial
  AdvertPause,    // the wave banner's pause before an interstitial
  AdvertClosed,   // the interstitial closes: ResumenGame
};

// Back goes through the input and steps two frames; the other acts call the hub directly and take
// no frame of their own.
void run(PauseScene& scene, Act act) {
  GameManager& hub = *scene.hub;
  switch (act) {
    case Act::Back: scene.pressBack(); break;
    case Act::PauseControl: hub.PauseGame(); break;
    case Act::CloseMenu: hub.ExitPauseMenu(); break;
    case Act::OpenShop: hub.ActiveTienda(); break;
    case Act::CloseShop: hub.DesactivaTienda(); break;
    case Act::OpenMarket: hub.ActiveTiendaEspecial(); break;
    case Act::CloseMarket: hub.DesactivaTiendaEspecial(); break;
    // The two advert acts reproduce only the pause and the resume around an interstitial; no ads
    // component takes part.
    case Act::AdvertPause: hub.pausaPartida(); break;
    case Act::AdvertClosed: hub.ResumenGame(); break;
  }
}

TEST(GameManagerNestedPause, EveryPanelClosedMeansTheMatchRunsAgain) {
  using A = Act;
  // Every order ends with its panels closed, but not always in the reverse of the opening order.
  // For {OpenShop, Back, CloseMenu, CloseShop} at 0.5: the shop saves 0.5 and stops the match,
  // Back adds the menu without saving, closing the menu leaves the scale at 0, and closing the
  // shop restores 0.5. Swapping the last two acts must give the same result.
  const std::vector<std::vector<Act>> orders{
      {A::Back, A::CloseMenu},
      {A::OpenShop, A::Back, A::CloseMenu, A::CloseShop},
      {A::OpenShop, A::Back, A::CloseShop, A::CloseMenu},
      {A::OpenMarket, A::Back, A::CloseMenu, A::CloseMarket},
      {A::OpenMarket, A::Back, A::CloseMarket, A::CloseMenu},
      {A::Back, A::PauseControl, A::CloseMenu},
      {A::PauseControl, A::Back, A::CloseMenu},
      {A::PauseControl, A::PauseControl, A::AdvertClosed},
      {A::OpenShop, A::PauseControl, A::CloseShop},
      {A::OpenShop, A::Back, A::PauseControl, A::CloseMenu, A::CloseShop},
      {A::AdvertPause, A::Back, A::CloseMenu, A::AdvertClosed},
      {A::AdvertPause, A::Back, A::AdvertClosed, A::CloseMenu},
      {A::AdvertPause, A::PauseControl, A::AdvertClosed},
  };
  // The second scale catches a resume that simply returns to 1 instead of the saved value.
  for (float running : {1.f, 0.5f}) {
    for (std::size_t i = 0; i < orders.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "order " << i << " at scale " << running);
      // A fresh scene for every order, so no saved scale or open panel carries over into the next
      // one.
      PauseScene scene;
      // Set after the scene's first tick and before the first act, so it is the scale that the
      // first pause has to save.
      scene.world.time().setTimeScale(running);
      for (Act act : orders[i]) run(scene, act);
      EXPECT_FALSE(scene.hudPaused->activeSelf());
      EXPECT_FALSE(scene.tienda->activeSelf());
      EXPECT_FALSE(scene.tiendaEspecial->activeSelf());
      EXPECT_FLOAT_EQ(scene.scale(), running);
      // Checked beside the scale, since the flag and the clock are separate state and one could be
      // restored without the other.
      EXPECT_FALSE(scene.hub->IsPausedGame());
      // Game time moves again.
      const float before = scene.world.time().time();
      scene.world.step();
      EXPECT_GT(scene.world.time().time(), before);
    }
  }
}

}  // namespace
}  // namespace asedio::test
