// GameManager: the pause convention, the Back key, the pause menu and its in-match settings.
#include "match/GameManager.h"

#include <cassert>
#include <string>

#include "frontend/SettingGame.h"
#include "match/Score.h"
#include "platform/core/World.h"
#include "platform/kit/Crosshair.h"
#include "platform/kit/TouchController.h"
#include "platform/kit/TouchInput.h"
#include "platform/providers/Providers.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Image.h"

namespace asedio {

namespace {

constexpr float kSilenced = -80.f;

bool shown(const Ref<SceneObject>& panel) { return panel && panel->activeInHierarchy(); }

void setMixer(const std::shared_ptr<AudioMixer>& mixer, const char* parameter, float decibels) {
  if (mixer) mixer->SetFloat(parameter, decibels);
}

}  // namespace

// ---- the pause convention ----

void GameManager::pausaPartida() {
  Time& time = world().time();
  if (time.timeScale() > 0.f) currentTimeScale = time.timeScale();
  time.setTimeScale(0.f);
  _isPausedGame = true;
}

void GameManager::reanudaPartida() {
  if (currentTimeScale > 0.f) world().time().setTimeScale(currentTimeScale);
  _isPausedGame = false;
}

// ---- opening and closing the pause menu ----

void GameManager::onFrame() { vigilaTeclaAtras(); }

void GameManager::vigilaTeclaAtras() {
  // A panel over the match (a shop, the quit confirmation, an advert) answers the press itself.
  if (!backKeyUnclaimed(world()) || shown(hudPaused)) return;
  if (scoreGame && scoreGame->GetActive()) {
    world().system<Providers>().analytics().levelComplete(nombreMapa, _wavesPlayer);
    scoreGame->FinalizaMuestraScore();
  }
  // An open shop already paused the match and resumes it when it closes.
  if (!shown(HudTienda) && !shown(HudTiendaEspecial)) pausaPartida();
  show(hudPaused, true);
}

void GameManager::PauseGame() { pausaPartida(); }

void GameManager::ExitPauseMenu() {
  if (textDinero) textDinero->text = std::to_string(dinero);
  if (actualizaRegistroSetting) {
    if (setting) setting->salvaDatos();
    actualizaRegistroSetting = false;
  }
  show(hudPaused, false);
  show(controlDual, dualControl);
  if (setting) {
    setting->SetDualControl(dualControl);
    // Always, so the layout chosen in the cycle (which marks nothing) reaches the store.
    setting->salvaDatos();
  }
  if (!shown(HudTienda) && !shown(HudTiendaEspecial)) reanudaPartida();
}

// ---- settings ----

void GameManager::ChangeVolumeSoun(float volume) {
  setMixer(audioMixer, "VolumenFx", volume);
  if (!setting) return;
  actualizaRegistroSetting = true;
  setting->SetActiveUpdate(true);
  setting->SetVolumenSound(volume);
}

void GameManager::ChangeVolumeMusic(float volume) {
  setMixer(audioMixer, "VolumenMusic", volume);
  if (!setting) return;
  actualizaRegistroSetting = true;
  setting->SetActiveUpdate(true);
  setting->SetVolumenMusic(volume);
}

void GameManager::ChangeSensivility(float data) {
  if (playerControl) playerControl->setLookSensitivity(data);
  if (!setting) return;
  actualizaRegistroSetting = true;
  setting->SetActiveUpdate(true);
  setting->SetSensivility(data);
}

void GameManager::ChangeInvert(bool data) {
  if (playerControl) playerControl->setInvertLook(data);
  if (!setting) return;
  actualizaRegistroSetting = true;
  setting->SetActiveUpdate(true);
  setting->SetAxexInvert(data);
}

void GameManager::ChangeAutoApuntado(bool data) {
  // The toggle is the source of truth; without one the value handed in stands in for it.
  if (miraAutoApuntado) miraAutoApuntado->setAssistedTargeting(autoApuntado ? autoApuntado->isOn() : data);
  if (!setting) return;
  actualizaRegistroSetting = true;
  setting->SetActiveUpdate(true);
  setting->SetAutoApuntado(data);
}

void GameManager::MuteAll() {
  muteSound = !muteSound;
  if (setting) {
    actualizaRegistroSetting = true;
    setting->SetActiveUpdate(true);
    setting->SetMute(muteSound);
  }
  if (buttonMute) {
    Image* image = buttonMute->targetGraphic.get();
    if (!image) image = buttonMute->getComponent<Image>();
    if (image) image->sprite = muteSound ? soundNo : soundSi;
  }
  setMixer(audioMixer, "VolumenMaster", muteSound ? kSilenced : 0.f);
}

// ---- the layout cycle ----

namespace {

// Layout 0 dual control is the kit's touch pad, 1 its static joystick, 2 its dynamic joystick.
void applyCycledLayout(GameManager& hub) {
  static constexpr int kKitType[] = {TouchController::TouchPad, TouchController::StaticJoystick,
                                     TouchController::DynamicJoystick};
  const int layout = hub.indexControl;
  assert(layout >= 0 && layout <= 2 && "indexControl is only ever moved by the cycle, within 0-2");
  if (hub.controllerTouch) hub.controllerTouch->setType(kKitType[layout]);
  show(hub.textDual, layout == 0);
  show(hub.TextStatickJoystick, layout == 1);
  show(hub.TextDynamicJoystick, layout == 2);
  // The store learns it at the next save, which closing the pause menu always makes.
  if (hub.setting) hub.setting->SetTypeControl(layout);
}

}  // namespace

void GameManager::ChangeControlMas() {
  indexControl = indexControl + 1 > 2 ? 0 : indexControl + 1;
  applyCycledLayout(*this);
}

void GameManager::ChangeControlMen() {
  indexControl = indexControl - 1 < 0 ? 2 : indexControl - 1;
  applyCycledLayout(*this);
}

// ---- saving and quitting ----

void GameManager::salvaDatosJuego() {
  if (setting) setting->salvaDatos();
  actualizaRegistroSetting = false;
}

void GameManager::ActivaMensajeQuit() { show(hudMensajeQuit, true); }

void GameManager::DesactivaMensajeQuit() { show(hudMensajeQuit, false); }

void GameManager::ExitAplication() {
  // Whatever was changed in the pause menu would be lost with the application otherwise.
  salvaDatosJuego();
  world().quit();
}

void GameManager::onLeaving() {
  if (!shown(hudPaused) || !setting) return;
  setting->SetDualControl(dualControl);
  setting->writeToStore();
}

}  // namespace asedio
