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

  const SettingsRows rows = buildSettingsRows(
      world, menu,
      {pause_names::kTextDual, pause_names::kTextStatickJoystick, pause_names::kTextDynamicJoystick},
      {.change = bind(hub, &GameManager::cambiaAjuste),
       .press = bind(hub, &GameManager::MuteAll),
       .back = bind(hub, &GameManager::ChangeControlMen),
       .forward = bind(hub, &GameManager::ChangeControlMas)});
  holdSettingsRows(hub, rows);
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
  hub.textDual = &rows.dual->object();
  hub.TextStatickJoystick = &rows.staticJoystick->object();
  hub.TextDynamicJoystick = &rows.dynamicJoystick->object();
  return menu;
}

}  // namespace asedio
