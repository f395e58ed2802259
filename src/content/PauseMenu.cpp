// Building the pause menu on a 1280 x 720 canvas, and the settings object with the game's mixer.
#include "content/PauseMenu.h"

#include <string>

#include <glm/glm.hpp>

#include "content/UiBuild.h"
#include "frontend/SettingGame.h"
#include "match/GameManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace asedio {

namespace {

namespace names = pause_names;

constexpr glm::vec4 kSheet{0.f, 0.f, 0.f, 0.8f};
constexpr glm::vec4 kCaption{0.9f, 0.9f, 0.9f, 1.f};
constexpr glm::vec4 kControl{0.25f, 0.25f, 0.3f, 1.f};
constexpr glm::vec4 kFill{0.85f, 0.6f, 0.15f, 1.f};

using HubCall = void (GameManager::*)();

Text& caption(World& world, SceneObject& parent, const std::string& name, const std::string& words,
              glm::vec2 anchor, glm::vec2 position, int fontSize = 28) {
  Text& text = makeLabel(world, parent, name, words, anchor, position, fontSize, kCaption);
  text.alignment = TextAnchor::MiddleCenter;
  return text;
}

Button& button(World& world, SceneObject& parent, const std::string& name, const std::string& words,
               glm::vec2 anchor, glm::vec2 position, glm::vec2 size, GameManager& hub, HubCall call) {
  Image& image = makeImage(world, parent, name, anchor, position, size, kControl);
  auto& b = image.object().addComponent<Button>();
  b.targetGraphic = &image;
  if (!words.empty()) {
    SceneObject& label = makeElement(world, image.object(), name + "Text", {0.5f, 0.5f}, {0.f, 0.f}, size);
    auto& text = label.addComponent<Text>();
    text.text = words;
    text.fontSize = 26;
    text.color = kCaption;
    text.alignment = TextAnchor::MiddleCenter;
  }
  // Through a Ref, so a control outliving its match does nothing.
  Ref<GameManager> target = &hub;
  b.onClick.addListener([target, call] {
    if (GameManager* h = target.get()) (h->*call)();
  });
  return b;
}

// A horizontal slider: a track that catches the pointer, the fill up to the value, and a handle.
Slider& slider(World& world, SceneObject& parent, const std::string& name, const std::string& words, float height,
               float min, float max, GameManager& hub, void (GameManager::*call)(float)) {
  caption(world, parent, name + "Caption", words, {0.3f, height}, {0.f, 0.f});
  Image& track = makeImage(world, parent, name, {0.62f, height}, {0.f, 0.f}, {360.f, 24.f}, kControl);
  auto& s = track.object().addComponent<Slider>();
  s.targetGraphic = &track;
  Image& fill = makeImage(world, track.object(), name + "Fill", {0.f, 0.5f}, {0.f, 0.f}, {0.f, 0.f}, kFill);
  fill.raycastTarget = false;
  fill.getComponent<RectTransform>()->stretchToParent();
  Image& handle = makeImage(world, track.object(), name + "Handle", {0.f, 0.5f}, {0.f, 0.f}, {20.f, 36.f});
  handle.raycastTarget = false;
  s.fillRect = fill.getComponent<RectTransform>();
  s.handleRect = handle.getComponent<RectTransform>();
  // The range first: a value is clamped against the range in force when it is set.
  s.minValue = min;
  s.maxValue = max;
  Ref<GameManager> target = &hub;
  s.onValueChanged.addListener([target, call](float value) {
    if (GameManager* h = target.get()) (h->*call)(value);
  });
  return s;
}

Toggle& toggle(World& world, SceneObject& parent, const std::string& name, const std::string& words, float height,
               GameManager& hub, void (GameManager::*call)(bool)) {
  caption(world, parent, name + "Caption", words, {0.3f, height}, {0.f, 0.f});
  Image& box = makeImage(world, parent, name, {0.62f, height}, {0.f, 0.f}, {40.f, 40.f}, kControl);
  auto& t = box.object().addComponent<Toggle>();
  t.targetGraphic = &box;
  Image& check = makeImage(world, box.object(), name + "Check", {0.5f, 0.5f}, {0.f, 0.f}, {26.f, 26.f}, kFill);
  check.raycastTarget = false;
  t.graphic = &check;
  Ref<GameManager> target = &hub;
  t.onValueChanged.addListener([target, call](bool on) {
    if (GameManager* h = target.get()) (h->*call)(on);
  });
  return t;
}

std::shared_ptr<const Sprite> soundSprite(const char* name) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->texture = name;
  return sprite;
}

// The confirmation sits inside the menu panel, above its controls, so it blocks them while shown.
SceneObject& buildQuitConfirmation(World& world, SceneObject& menu, GameManager& hub) {
  SceneObject& sheet = makePanel(world, menu, names::kHudMensajeQuit, {0.f, 0.f, 0.f, 0.9f});
  caption(world, sheet, "TextMensajeQuit", "SALIR DEL JUEGO?", {0.5f, 0.6f}, {0.f, 0.f}, 44);
  button(world, sheet, names::kButtonSalirSi, "SI", {0.4f, 0.42f}, {0.f, 0.f}, {180.f, 64.f}, hub,
         &GameManager::ExitAplication);
  button(world, sheet, names::kButtonSalirNo, "NO", {0.6f, 0.42f}, {0.f, 0.f}, {180.f, 64.f}, hub,
         &GameManager::DesactivaMensajeQuit);
  sheet.setActive(false);
  return sheet;
}

}  // namespace

std::shared_ptr<AudioMixer> makeGameMixer() {
  std::shared_ptr<AudioMixer> mixer = AudioMixer::create("GameMixer");
  auto fx = mixer->addGroup(names::kGroupFx);
  auto music = mixer->addGroup(names::kGroupMusic);
  mixer->exposeParameter("VolumenMaster", mixer->master());
  mixer->exposeParameter("VolumenFx", fx);
  mixer->exposeParameter("VolumenMusic", music);
  return mixer;
}

std::shared_ptr<AudioMixer> addSettingsObject(World& world) {
  // One mixer for the whole run: the live settings keep theirs across scene loads.
  SettingGame* live = SettingGame::instanceSetting.get();
  std::shared_ptr<AudioMixer> mixer = live && live->mixer ? live->mixer : makeGameMixer();
  // Loading may set the master level at creation, so the mixer must be in place first.
  World::BuildScope scope(world);
  world.createObject(names::kSettingGame).addComponent<SettingGame>().mixer = mixer;
  return mixer;
}

SceneObject& buildPauseMenu(World& world, SceneObject& hud, GameManager& hub) {
  // The pause control pauses through the hub and shows the menu. It has a canvas of its own under
  // the HUD's, so every panel there (shops, results, the menu itself) covers it and takes its clicks.
  SceneObject& below = makeCanvas(world, names::kCanvasPausa, -1);
  // Top centre: the top right corner is where the shops put their close control.
  Button& pausa = button(world, below, names::kButtonPausa, "II", {0.5f, 0.95f}, {0.f, 0.f}, {64.f, 64.f}, hub,
                         &GameManager::PauseGame);
  Ref<GameManager> target = &hub;
  pausa.onClick.addListener([target] {
    GameManager* h = target.get();
    if (h && h->hudPaused) h->hudPaused->setActive(true);
  });

  SceneObject& menu = makePanel(world, hud, names::kHudPaused, kSheet);
  caption(world, menu, "TextPausa", "PAUSA", {0.5f, 0.92f}, {0.f, 0.f}, 52);

  Slider& sound = slider(world, menu, names::kSliderSound, "EFECTOS", 0.80f, kVolumenMin, kVolumenMax, hub,
                         &GameManager::ChangeVolumeSoun);
  Slider& music = slider(world, menu, names::kSliderMusic, "MUSICA", 0.71f, kVolumenMin, kVolumenMax, hub,
                         &GameManager::ChangeVolumeMusic);
  Slider& sensitivity = slider(world, menu, names::kSliderSensivility, "SENSIBILIDAD", 0.62f, kSensivilityMin,
                               kSensivilityMax, hub, &GameManager::ChangeSensivility);
  Toggle& invert = toggle(world, menu, names::kToggleInvertAxis, "INVERTIR EJE", 0.53f, hub,
                          &GameManager::ChangeInvert);
  Toggle& aim = toggle(world, menu, names::kToggleAutoApuntado, "AUTO APUNTADO", 0.44f, hub,
                       &GameManager::ChangeAutoApuntado);

  caption(world, menu, "TextSonido", "SONIDO", {0.3f, 0.35f}, {0.f, 0.f});
  Button& mute = button(world, menu, names::kButtonMute, "", {0.62f, 0.35f}, {0.f, 0.f}, {56.f, 56.f}, hub,
                        &GameManager::MuteAll);
  hub.soundSi = soundSprite("icon_sound_on");
  hub.soundNo = soundSprite("icon_sound_off");
  mute.targetGraphic->sprite = hub.soundSi;

  // The layout caption between its two arrows; only the one in force is shown.
  caption(world, menu, "TextControl", "CONTROL", {0.3f, 0.26f}, {0.f, 0.f});
  button(world, menu, names::kButtonControlMen, "<", {0.5f, 0.26f}, {0.f, 0.f}, {56.f, 56.f}, hub,
         &GameManager::ChangeControlMen);
  button(world, menu, names::kButtonControlMas, ">", {0.74f, 0.26f}, {0.f, 0.f}, {56.f, 56.f}, hub,
         &GameManager::ChangeControlMas);
  SceneObject& dual = caption(world, menu, names::kTextDual, "CONTROL DUAL", {0.62f, 0.26f}, {0.f, 0.f}).object();
  SceneObject& statick =
      caption(world, menu, names::kTextStatickJoystick, "JOYSTICK FIJO", {0.62f, 0.26f}, {0.f, 0.f}).object();
  SceneObject& dynamic =
      caption(world, menu, names::kTextDynamicJoystick, "JOYSTICK MOVIL", {0.62f, 0.26f}, {0.f, 0.f}).object();
  statick.setActive(false);
  dynamic.setActive(false);

  button(world, menu, names::kButtonContinuar, "CONTINUAR", {0.25f, 0.1f}, {0.f, 0.f}, {260.f, 64.f}, hub,
         &GameManager::ExitPauseMenu);
  button(world, menu, names::kButtonMenu, "MENU", {0.5f, 0.1f}, {0.f, 0.f}, {260.f, 64.f}, hub,
         &GameManager::VuelveAlInicio);
  button(world, menu, names::kButtonSalir, "SALIR", {0.75f, 0.1f}, {0.f, 0.f}, {260.f, 64.f}, hub,
         &GameManager::ActivaMensajeQuit);

  SceneObject& quit = buildQuitConfirmation(world, menu, hub);
  menu.setActive(false);

  hub.hudPaused = &menu;
  hub.hudMensajeQuit = &quit;
  hub.buttonMute = &mute;
  hub.invertAxis = &invert;
  hub.autoApuntado = &aim;
  hub.sliderSound = &sound;
  hub.sliderMusic = &music;
  hub.sliderSensivility = &sensitivity;
  hub.textDual = &dual;
  hub.TextStatickJoystick = &statick;
  hub.TextDynamicJoystick = &dynamic;
  return menu;
}

}  // namespace asedio
