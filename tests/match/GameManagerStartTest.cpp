// The hub's creation, the settings pushed before its first tick, resuming and leaving the match.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "match/MatchTestWorld.h"
#include "platform/base/Log.h"
#include "platform/kit/Crosshair.h"
#include "platform/kit/TouchController.h"
#include "platform/kit/TouchInput.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "player/FundidoRadiactividad.h"
#include "player/ManagerWepaons.h"
#include "shops/TiendaEspecial.h"

namespace asedio::test {
namespace {

// Follows the hub from creation to leaving the match. The creation test checks that parts are
// found and icons hidden before a tick; PushScene then supplies kit parts, sliders, toggles and
// labels for the first tick, in which the hub copies the SettingGame values into them. The order
// matters: settings are filled first, the hub is added and wired next, and one step does the push.
// The remaining tests check resuming, saving on the way back to the menu, and the radiation
// warning.
TEST(GameManagerCreation, FindsItsPartsAndHidesTheIcons) {
  for (bool withOverlay : {false, true}) {
    SCOPED_TRACE(withOverlay ? "with overlay" : "without overlay");
    MatchTestWorld match;
    // Capturing starts before the hub is built, so lines logged during its creation are counted.
    LogCapture capture(match.world.log());
    SceneObject& market = match.world.createObject("HudTiendaEspecial");
    auto& tienda = market.addComponent<TiendaEspecial>();
    SceneObject& radiation = match.world.createObject("HudRadiactividad");
    FundidoRadiactividad* overlay = withOverlay ? &radiation.addComponent<FundidoRadiactividad>() : nullptr;
    SceneObject& mask = match.world.createObject("iconMascara");
    SceneObject& swap = match.world.createObject("iconCambioArmar");
    ManagerWepaons* weapons = nullptr;
    GameManager* hub = nullptr;
    {
      // The hub's fields are filled after addComponent, yet the checks after this block find the
      // parts in place without a step. The creation work therefore has to see the filled fields,
      // which is what the enclosing scope provides.
      World::BuildScope scope(match.world);
      SceneObject& hubObject = match.world.createObject("GameManager");
      weapons = &hubObject.addComponent<ManagerWepaons>();
      hub = &hubObject.addComponent<GameManager>();
      hub->HudTiendaEspecial = &market;
      hub->HudRadiactividad = &radiation;
      hub->iconMascara = &mask;
      hub->iconCambioArmar = &swap;
      // Set to true so that the IsMask check below proves that creation clears it, and does not
      // merely find a default.
      hub->tieneMascara = true;
    }
    EXPECT_EQ(hub->managerWeapons.get(), weapons);
    EXPECT_EQ(hub->controlTiendaEspecial.get(), &tienda);
    EXPECT_EQ(tienda.StateTiendaEspecial(), TiendaEspecial::state::esperando);
    EXPECT_EQ(hub->controlRadiactivididad.get(), overlay);
    // A missing overlay is tolerated: it costs one log line and leaves an empty reference, and the
    // rest of the creation goes on.
    EXPECT_EQ(capture.count("null"), withOverlay ? 0 : 1);
    EXPECT_FALSE(mask.activeSelf());
    EXPECT_FALSE(swap.activeSelf());
    EXPECT_FALSE(hub->IsMask());
    // No settings object was added to this world, so the reference stays empty.
    EXPECT_FALSE(hub->setting);
  }
}

// The scene objects the settings push writes into.
struct PushScene {
  MatchTestWorld match;
  TouchInput* touch = nullptr;
  TouchController* controller = nullptr;
  Crosshair* crosshair = nullptr;
  Image* muteImage = nullptr;
  Toggle* invert = nullptr;
  Toggle* aim = nullptr;
  Slider* sound = nullptr;
  Slider* music = nullptr;
  Slider* sensitivity = nullptr;
  SceneObject* textDual = nullptr;
  SceneObject* textStatic = nullptr;
  SceneObject* textDynamic = nullptr;
  SceneObject* controlDual = nullptr;
  std::shared_ptr<const Sprite> soundSi = std::make_shared<Sprite>(Sprite{"soundSi", "ui", {}});
  std::shared_ptr<const Sprite> soundNo = std::make_shared<Sprite>(Sprite{"soundNo", "ui", {}});
  // Numbers the labels so that each gets a name of its own, label0 to label3, which the layout
  // test prints on a failure.
  int labelsCreated = 0;

  // The ranges given by the constructor contain every value the tests push, such as -20 in -80 to
  // 0 and 7.5 in 1 to 20.
  Slider& slider(const std::string& name, float min, float max) {
    auto& s = match.world.createObject(name).addComponent<Slider>();
    s.minValue = min;
    s.maxValue = max;
    return s;
  }

  // labelsShown sets how the labels stand before the hub starts, which lets a test recognise a
  // label that the hub left alone.
  explicit PushScene(bool labelsShown = true) {
    World& w = match.world;
    touch = &w.createObject("FPSController").addComponent<TouchInput>();
    controller = &w.createObject("TouchController").addComponent<TouchController>();
    controller->type = 7;  // not a kit type: tells "left untouched" apart
    crosshair = &w.createObject("Crosshair").addComponent<Crosshair>();
    SceneObject& mute = w.createObject("buttonMute");
    muteImage = &mute.addComponent<Image>();
    mute.addComponent<Button>();
    invert = &w.createObject("invertAxis").addComponent<Toggle>();
    aim = &w.createObject("autoApuntado").addComponent<Toggle>();
    sound = &slider("sliderSound", -80.f, 0.f);
    music = &slider("sliderMusic", -80.f, 0.f);
    sensitivity = &slider("sliderSensivility", 1.f, 20.f);
    // Loops over the addresses of the four members, so that each pointer itself is filled in.
    for (SceneObject** label : {&textDual, &textStatic, &textDynamic, &controlDual}) {
      *label = &w.createObject("label" + std::to_string(labelsCreated++));
      (*label)->setActive(labelsShown);
    }
  }

  // Kept apart from the constructor so that a test can wire everything and then remove single
  // parts before the first tick.
  void wire(GameManager& hub) {
    hub.playerControl = touch;
    hub.controllerTouch = controller;
    hub.miraAutoApuntado = crosshair;
    hub.buttonMute = muteImage->getComponent<Button>();
    hub.soundSi = soundSi;
    hub.soundNo = soundNo;
    hub.invertAxis = invert;
    hub.autoApuntado = aim;
    hub.sliderSound = sound;
    hub.sliderMusic = music;
    hub.sliderSensivility = sensitivity;
    hub.textDual = textDual;
    hub.TextStatickJoystick = textStatic;
    hub.TextDynamicJoystick = textDynamic;
    hub.controlDual = controlDual;
  }

  // Settings have to be complete before this call, because its step is the tick that pushes them.
  GameManager& startHub() {
    GameManager& hub = match.addHub("Pueblo", [this](GameManager& h) { wire(h); });
    match.world.step();
    return hub;
  }
};

TEST(GameManagerStart, PushesTheSettingsIntoTheKitAndThePauseMenu) {
  PushScene scene;
  SettingGame& s = scene.match.addSettings();
  s.SetSensivility(7.5f);
  s.SetAxexInvert(true);
  s.SetMute(true);
  s.SetAutoApuntado(false);
  s.SetVolumenSound(-20.f);
  s.SetVolumenMusic(-11.f);
  s.SetDualControl(false);
  s.SetTypeControl(1);
  s.SetArmaEspecialUno(1);
  s.SetArmaEspecialTres(1);
  // Both start opposite to the setting pushed, which is off; otherwise the two false checks below
  // would pass without any push.
  scene.aim->setIsOn(true);
  scene.crosshair->setAssistedTargeting(true);

  GameManager& hub = scene.startHub();

  EXPECT_EQ(hub.setting.get(), &s);
  EXPECT_FLOAT_EQ(scene.touch->lookSensitivity, 7.5f);
  EXPECT_TRUE(scene.touch->invertLook);
  EXPECT_FLOAT_EQ(scene.touch->verticalLookSign, -1.f);  // applied at once
  EXPECT_EQ(hub.typeControl, 1);
  // Mute reaches two places, the hub's own flag and the picture on the button.
  EXPECT_TRUE(hub.muteSound);
  EXPECT_EQ(scene.muteImage->sprite, scene.soundNo);
  EXPECT_TRUE(scene.invert->isOn());
  EXPECT_FALSE(scene.aim->isOn());
  EXPECT_FALSE(scene.crosshair->assistedTargeting);
  EXPECT_FLOAT_EQ(scene.sound->value(), -20.f);
  EXPECT_FLOAT_EQ(scene.music->value(), -11.f);
  EXPECT_FLOAT_EQ(scene.sensitivity->value(), 7.5f);
  EXPECT_FALSE(hub.dualControl);
  // The special weapons are copied one by one: the first and third were set, and the second keeps
  // its 0.
  EXPECT_EQ(hub.ArmaEspecialUno, 1);
  EXPECT_EQ(hub.ArmaEspecialDos, 0);
  EXPECT_EQ(hub.ArmaEspecialTres, 1);
}

TEST(GameManagerStart, UnmutedShowsTheSoundOnPicture) {
  PushScene scene;
  scene.match.addSettings().SetMute(false);
  GameManager& hub = scene.startHub();
  EXPECT_FALSE(hub.muteSound);
  EXPECT_EQ(scene.muteImage->sprite, scene.soundSi);
}

// Kept means that the hub must not touch the label, so the expected state is whatever it had
// before the start.
enum class Shown { Yes, No, Kept };

struct LayoutCase {
  // The layout in the settings before the first tick, including values outside 0 to 2.
  int stored;
  bool dual;
  std::optional<int> kitType;  // none: the kit's controller is not touched
  Shown textDual, textStatic, textDynamic, controlDual;
  // What the settings hold afterwards. It can differ from the hub's copy in the next field.
  int storedAfter;
  int hubTypeAfter;
};

TEST(GameManagerStart, LayoutTable) {
  using S = Shown;
  // Stored 0, 1 and 2 select their layout directly, and the dual flag makes no difference, as the
  // two rows for 0 show. A stored -1 is resolved from the dual flag: on gives 0, off gives 2, and
  // the kit's controller is left as it was. Values such as -2 and 9 fall through to the dynamic
  // joystick; the settings are corrected to 2 while the hub keeps the raw number.
  const std::vector<LayoutCase> cases{
      {0, true, TouchController::TouchPad, S::Yes, S::No, S::No, S::Kept, 0, 0},
      {0, false, TouchController::TouchPad, S::Yes, S::No, S::No, S::Kept, 0, 0},
      {1, true, TouchController::StaticJoystick, S::No, S::Yes, S::No, S::Kept, 1, 1},
      {-1, true, std::nullopt, S::Yes, S::No, S::Kept, S::Yes, 0, 0},
      {-1, false, std::nullopt, S::No, S::No, S::Kept, S::No, 2, 2},
      {2, true, TouchController::DynamicJoystick, S::No, S::No, S::Yes, S::Kept, 2, 2},
      {-2, true, TouchController::DynamicJoystick, S::No, S::No, S::Yes, S::Kept, 2, -2},
      {-2, false, TouchController::DynamicJoystick, S::No, S::No, S::Yes, S::Kept, 2, -2},
      {9, true, TouchController::DynamicJoystick, S::No, S::No, S::Yes, S::Kept, 2, 9},
  };
  for (const LayoutCase& c : cases) {
    // Run with both starting states: a kept label that began shown looks the same as one switched
    // on, and the second pass tells them apart.
    for (bool labelsShown : {true, false}) {
      SCOPED_TRACE(testing::Message() << "stored " << c.stored << " dual " << c.dual << " labels shown "
                                      << labelsShown);
      PushScene scene(labelsShown);
      SettingGame& s = scene.match.addSettings();
      s.SetTypeControl(c.stored);
      s.SetDualControl(c.dual);
      GameManager& hub = scene.startHub();

      // An empty kitType expects the 7 that PushScene put there, meaning that the controller was
      // not written.
      EXPECT_EQ(scene.controller->type, c.kitType.value_or(7));
      auto expectShown = [labelsShown](SceneObject* label, Shown want) {
        EXPECT_EQ(label->activeSelf(), want == Shown::Kept ? labelsShown : want == Shown::Yes) << label->name;
      };
      expectShown(scene.textDual, c.textDual);
      expectShown(scene.textStatic, c.textStatic);
      expectShown(scene.textDynamic, c.textDynamic);
      expectShown(scene.controlDual, c.controlDual);
      EXPECT_EQ(s.GetTypeControl(), c.storedAfter);
      EXPECT_EQ(hub.typeControl, c.hubTypeAfter);
    }
  }
}

TEST(GameManagerStart, MissingSlidersAreLoggedAndTheRestGoesOn) {
  struct Case {
    // One flag for each slider; false removes its reference from the hub while the slider itself
    // stays in the scene.
    bool sound, music, sensitivity;  // present?
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases{
      {true, true, true, {}},
      {false, true, true, {"SliderSound is Null"}},
      {true, false, true, {"SliderMusic is Null"}},
      {true, true, false, {"SliderSensivility is Null"}},
      {false, false, false, {"SliderSound is Null", "SliderMusic is Null", "SliderSensivility is Null"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sound << c.music << c.sensitivity);
    PushScene scene;
    SettingGame& s = scene.match.addSettings();
    s.SetVolumenMusic(-30.f);
    s.SetTypeControl(1);
    s.SetArmaEspecialDos(1);
    LogCapture capture(scene.match.world.log());
    // The wiring runs first and the resets after it, since wire would put the references back.
    GameManager& hub = scene.match.addHub("Pueblo", [&](GameManager& h) {
      scene.wire(h);
      if (!c.sound) h.sliderSound.reset();
      if (!c.music) h.sliderMusic.reset();
      if (!c.sensitivity) h.sliderSensivility.reset();
    });
    scene.match.world.step();
    std::vector<std::string> sliderLines;
    for (const LogLine& line : capture.lines()) {
      // Keeps just the slider messages, so other log lines do not disturb the comparison. The
      // order is compared as well: sound, music, sensitivity.
      if (line.text.find("is Null") != std::string::npos) sliderLines.push_back(line.text);
    }
    EXPECT_EQ(sliderLines, c.lines);
    // A slider the hub does not know keeps its 0, while a wired one receives the -30 from the
    // settings.
    EXPECT_FLOAT_EQ(scene.music->value(), c.music ? -30.f : 0.f);
    // Together with the layout check below, this shows that a missing slider does not cut the push
    // short.
    EXPECT_EQ(hub.ArmaEspecialDos, 1);
    EXPECT_EQ(scene.controller->type, TouchController::StaticJoystick);
  }
}

TEST(GameManagerStart, WithoutSettingsNothingIsPushed) {
  PushScene scene;
  LogCapture capture(scene.match.world.log());
  GameManager& hub = scene.startHub();
  EXPECT_FALSE(hub.setting);
  // Compared with a freshly made TouchInput, so the test does not depend on what the default
  // number is.
  EXPECT_FLOAT_EQ(scene.touch->lookSensitivity, TouchInput{}.lookSensitivity);
  EXPECT_FALSE(scene.touch->invertLook);
  EXPECT_EQ(scene.controller->type, 7);
  // Without settings the hub's layout stays at -1, as no value arrives to replace it.
  EXPECT_EQ(hub.typeControl, -1);
  EXPECT_EQ(scene.muteImage->sprite, nullptr);
  EXPECT_TRUE(scene.textDual->activeSelf());
  EXPECT_TRUE(scene.controlDual->activeSelf());
  // The sliders are wired here, so this message must not appear even though nothing is pushed into
  // them.
  EXPECT_FALSE(capture.contains("SliderSound is Null"));

  // Special weapons are then the hub's alone, and leaving saves nothing.
  hub.compruebaLogroArmaEspecial(2);
  EXPECT_EQ(hub.ArmaEspecialDos, 1);
  // Asks for a save although there is nothing to save from: the mark is cleared and the store
  // gains no key.
  hub.actualizaRegistroSetting = true;
  hub.VuelveAlInicio();
  EXPECT_FALSE(scene.match.world.prefs().hasKey("ArmaEspecialDos"));
  EXPECT_FALSE(hub.actualizaRegistroSetting);
}

TEST(GameManagerPause, ResumenGameRestoresOnlyASavedScale) {
  struct Case {
    float saved, scaleBefore, scaleAfter;
  };
  // A saved 0 counts as nothing saved, so the live scale is left alone: 0.5 stays 0.5, and 0 stays
  // 0. A saved 1 or 0.25 replaces the stopped clock. The paused flag is cleared in all four rows,
  // even in the one where time is still stopped.
  for (Case c : {Case{0.f, 0.5f, 0.5f}, Case{0.f, 0.f, 0.f}, Case{1.f, 0.f, 1.f}, Case{0.25f, 0.f, 0.25f}}) {
    SCOPED_TRACE(testing::Message() << "saved " << c.saved << " before " << c.scaleBefore);
    MatchTestWorld match;
    GameManager& hub = match.addHub();
    match.world.time().setTimeScale(c.scaleBefore);
    hub.currentTimeScale = c.saved;
    hub._isPausedGame = true;
    hub.ResumenGame();
    EXPECT_FLOAT_EQ(match.world.time().timeScale(), c.scaleAfter);
    EXPECT_FALSE(hub.IsPausedGame());
  }
}

TEST(GameManagerLeave, VuelveAlInicioSavesWhenAskedResumesAndLoadsTheMenu) {
  for (bool changed : {true, false}) {
    SCOPED_TRACE(changed ? "settings changed" : "settings unchanged");
    MatchTestWorld match;
    // Registered under index 1, the index expected after leaving. The builder adds one object by
    // which the new scene is recognised.
    match.world.registerScene(1, "Menu", [](World& w) { w.createObject("MainMenu"); });
    SettingGame& s = match.addSettings();
    s.SetTypeControl(2);
    GameManager& hub = match.addHub();
    match.world.step();
    hub.actualizaRegistroSetting = changed;
    // A paused match made by hand, because leaving usually starts from the pause menu and the menu
    // scene must not inherit a stopped clock.
    hub.currentTimeScale = 1.f;
    match.world.time().setTimeScale(0.f);
    hub._isPausedGame = true;

    hub.VuelveAlInicio();
    // The store is written only if the mark was up, unlike closing the pause menu, which writes in
    // either case.
    EXPECT_EQ(match.world.prefs().hasKey("TypeControl"), changed);
    if (changed) {
      EXPECT_EQ(match.world.prefs().getInt("TypeControl"), 2);
    }
    EXPECT_FALSE(hub.actualizaRegistroSetting);
    EXPECT_FLOAT_EQ(match.world.time().timeScale(), 1.f);
    EXPECT_FALSE(hub.IsPausedGame());

    // The hub is gone once this step has loaded the scene, so every check through the hub
    // reference has to stand above it.
    match.world.step();
    EXPECT_EQ(match.world.loadedSceneIndex(), 1);
    EXPECT_NE(match.world.findObject("MainMenu"), nullptr);
    EXPECT_EQ(match.world.findFirst<GameManager>(), nullptr);
    EXPECT_EQ(SettingGame::instanceSetting.get(), &s);  // the settings outlive the match
  }
}

}  // namespace
}  // namespace asedio::test

namespace asedio::test {
namespace {

TEST(GameManagerRadiation, OnRadiactividadMarksItAndShowsTheWarning) {
  MatchTestWorld match;
  SceneObject& icon = match.world.createObject("iconRadiactividad");
  SceneObject& overlay = match.world.createObject("HudRadiactividad");
  // Both start hidden, so their being active later is the work of the call.
  icon.setActive(false);
  overlay.setActive(false);
  GameManager& hub = match.addHub("Pueblo", [&](GameManager& h) {
    h.iconRadiactividad = &icon;
    h.HudRadiactividad = &overlay;
  });
  EXPECT_FALSE(hub.IsRadiactividad());
  // No step follows, so the flag, the icon and the overlay must have changed by the time the call
  // returns.
  hub.OnRadiactividad();
  EXPECT_TRUE(hub.IsRadiactividad());
  EXPECT_TRUE(icon.activeSelf());
  EXPECT_TRUE(overlay.activeSelf());
}

}  // namespace
}  // namespace asedio::test
