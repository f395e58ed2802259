// Building the pause menu on a 1280 x 720 canvas, and the settings object with the game's mixer.
#include "content/hud/PauseMenu.h"

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "content/hud/CanvasOrder.h"
#include "content/hud/MenuWidgets.h"
#include "content/hud/UiBuild.h"
#include "frontend/SettingGame.h"
#include "match/GameManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/World.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace asedio {

namespace {

namespace style = menu_style;

// Opaque: the shop or the results under the menu must not show through and read as part of it.
constexpr glm::vec4 kSheet{0.04f, 0.04f, 0.05f, 1.f};
constexpr glm::vec2 kBottomButton{260.f, 64.f};
// The bottom row: CONTINUAR, MENÚ, SALIR centred on these, 60 units apart.
constexpr float kBottomHeight = 72.f / 720.f;

// The confirmation sits inside the menu panel, above its controls, so it blocks them while shown.
SceneObject& buildQuitConfirmation(World& world, SceneObject& menu, GameManager& hub) {
  QuitDialog dialog = menuQuitDialog(world, menu, pause_names::kHudMensajeQuit, pause_names::kButtonSalirSi,
                                     pause_names::kButtonSalirNo, bind(hub, &GameManager::ExitAplication),
                                     bind(hub, &GameManager::DesactivaMensajeQuit));
  // Back cancels it, as NO does.
  dialog.root.addComponent<BackAction>().button = &dialog.no;
  dialog.root.setActive(false);
  return dialog.root;
}

}  // namespace

std::shared_ptr<AudioMixer> makeGameMixer() {
  std::shared_ptr<AudioMixer> mixer = AudioMixer::create("GameMixer");
  auto fx = mixer->addGroup(pause_names::kGroupFx);
  auto music = mixer->addGroup(pause_names::kGroupMusic);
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
  world.createObject(pause_names::kSettingGame).addComponent<SettingGame>().mixer = mixer;
  return mixer;
}

SceneObject& buildPauseMenu(World& world, SceneObject& hud, GameManager& hub) {
  // The pause control pauses through the hub and shows the menu. It has a canvas of its own under
  // the HUD's, so every panel there (shops, results, the menu itself) covers it and takes its clicks.
  SceneObject& below = makeCanvas(world, pause_names::kCanvasPausa, canvas_order::kPauseButton);
  // Top centre: the top right corner is where the shops put their close control.
  Button& pausa = menuButton(world, below, pause_names::kButtonPausa, "II", {0.5f, 0.95f}, {64.f, 64.f},
                             bind(hub, &GameManager::PauseGame));
  Ref<GameManager> target = &hub;
  pausa.onClick.addListener([target] {
    GameManager* h = target.get();
    if (h && h->hudPaused) h->hudPaused->setActive(true);
  });

  SceneObject& menu = makePanel(world, hud, pause_names::kHudPaused, kSheet);
  // Back changes nothing while the menu is up (only its quit confirmation answers it); the press
  // must not reach the shop or the results under the menu either.
  menu.addComponent<BackAction>();
  menuCaption(world, menu, "TextPausa", "PAUSA", {0.5f, 0.92f}, 48, style::kTitle);

  SettingsRowsSpec spec{
      .sliderSound = pause_names::kSliderSound,
      .sliderMusic = pause_names::kSliderMusic,
      .sliderSensivility = pause_names::kSliderSensivility,
      .toggleInvertAxis = pause_names::kToggleInvertAxis,
      .toggleAutoApuntado = pause_names::kToggleAutoApuntado,
      .buttonMute = pause_names::kButtonMute,
      .buttonControlMen = pause_names::kButtonControlMen,
      .buttonControlMas = pause_names::kButtonControlMas,
      .textDual = pause_names::kTextDual,
      .textStaticJoystick = pause_names::kTextStatickJoystick,
      .textDynamicJoystick = pause_names::kTextDynamicJoystick,
      .changeVolumeSound = bind(hub, &GameManager::ChangeVolumeSoun),
      .changeVolumeMusic = bind(hub, &GameManager::ChangeVolumeMusic),
      .changeSensivility = bind(hub, &GameManager::ChangeSensivility),
      .changeInvert = bind(hub, &GameManager::ChangeInvert),
      .changeAutoApuntado = bind(hub, &GameManager::ChangeAutoApuntado),
      .mute = bind(hub, &GameManager::MuteAll),
      .controlMen = bind(hub, &GameManager::ChangeControlMen),
      .controlMas = bind(hub, &GameManager::ChangeControlMas),
  };
  const SettingsRows rows = buildSettingsRows(world, menu, spec);
  hub.soundSi = namedSprite("icon_sound_on");
  hub.soundNo = namedSprite("icon_sound_off");
  rows.mute->targetGraphic->sprite = hub.soundSi;
  // The hub shows and hides the layout names by their objects.
  rows.staticJoystick->object().setActive(false);
  rows.dynamicJoystick->object().setActive(false);

  menuButton(world, menu, pause_names::kButtonContinuar, "CONTINUAR", {0.25f, kBottomHeight}, kBottomButton,
             bind(hub, &GameManager::ExitPauseMenu));
  menuButton(world, menu, pause_names::kButtonMenu, "MENÚ", {0.5f, kBottomHeight}, kBottomButton,
             bind(hub, &GameManager::VuelveAlInicio));
  menuButton(world, menu, pause_names::kButtonSalir, "SALIR", {0.75f, kBottomHeight}, kBottomButton,
             bind(hub, &GameManager::ActivaMensajeQuit));

  SceneObject& quit = buildQuitConfirmation(world, menu, hub);
  menu.setActive(false);

  hub.hudPaused = &menu;
  hub.hudMensajeQuit = &quit;
  hub.buttonMute = rows.mute;
  hub.invertAxis = rows.invertAxis;
  hub.autoApuntado = rows.autoApuntado;
  hub.sliderSound = rows.sound;
  hub.sliderMusic = rows.music;
  hub.sliderSensivility = rows.sensivility;
  hub.textDual = &rows.dual->object();
  hub.TextStatickJoystick = &rows.staticJoystick->object();
  hub.TextDynamicJoystick = &rows.dynamicJoystick->object();
  return menu;
}

}  // namespace asedio
