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

bool shown(const Ref<SceneObject>& panel) { return panel && panel->activeInHierarchy(); }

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
  abrePausaSobrePartida();
}

bool GameManager::tiendaAbierta() const { return shown(HudTienda) || shown(HudTiendaEspecial); }

void GameManager::abrePausaSobrePartida() {
  // An open shop already paused the match and resumes it when it closes.
  if (!tiendaAbierta()) pausaPartida();
  show(hudPaused, true);
}

void GameManager::PauseGame() { pausaPartida(); }

void GameManager::pauseWhileAway() {
  // Unlike Back, never the results' skip: that would submit the score for a player who looked away.
  if (shown(hudPaused) || (scoreGame && scoreGame->GetActive())) return;
  abrePausaSobrePartida();
}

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
  if (!tiendaAbierta()) reanudaPartida();
}

// ---- settings ----

SettingTargets GameManager::ajusteTargets() const {
  return {.mixer = audioMixer.get(),
          .look = playerControl.get(),
          .crosshair = miraAutoApuntado.get(),
          .touchLayout = controllerTouch.get(),
          .clock = &world().time()};
}

void GameManager::cambiaAjuste(Setting id, SettingValue value) {
  if (changeSetting(setting.get(), id, value, ajusteTargets())) actualizaRegistroSetting = true;
}

void GameManager::ChangeVolumeSoun(float volume) { cambiaAjuste(Setting::VolumenSound, volume); }

void GameManager::ChangeVolumeMusic(float volume) { cambiaAjuste(Setting::VolumenMusic, volume); }

void GameManager::ChangeSensivility(float data) { cambiaAjuste(Setting::Sensivility, data); }

void GameManager::ChangeInvert(bool data) { cambiaAjuste(Setting::AxesInvert, data); }

void GameManager::ChangeAutoApuntado(bool data) {
  cambiaAjuste(Setting::AutoApuntado, data);
  // The toggle is the source of truth for the crosshair; the settings keep the value handed in.
  if (miraAutoApuntado && autoApuntado) miraAutoApuntado->setAssistedTargeting(autoApuntado->isOn());
}

void GameManager::MuteAll() {
  // The match's own copy flips, so a match without settings still mutes and unmutes.
  muteSound = !muteSound;
  cambiaAjuste(Setting::MuteAll, muteSound);
  if (buttonMute) {
    Image* image = buttonMute->targetGraphic.get();
    if (!image) image = buttonMute->getComponent<Image>();
    if (image) image->sprite = muteSound ? soundNo : soundSi;
  }
}

// ---- the layout cycle ----

namespace {

void applyCycledLayout(GameManager& hub, const SettingTargets& where) {
  const int layout = hub.indexControl;
  assert(layout >= 0 && layout <= 2 && "indexControl is only ever moved by the cycle, within 0-2");
  show(hub.textDual, layout == 0);
  show(hub.TextStatickJoystick, layout == 1);
  show(hub.TextDynamicJoystick, layout == 2);
  // Unmarked: the store learns it at the next save, which closing the pause menu always makes.
  changeSetting(hub.setting.get(), Setting::TypeControl, layout, where);
}

}  // namespace

void GameManager::ChangeControlMas() {
  indexControl = indexControl + 1 > 2 ? 0 : indexControl + 1;
  applyCycledLayout(*this, ajusteTargets());
}

void GameManager::ChangeControlMen() {
  indexControl = indexControl - 1 < 0 ? 2 : indexControl - 1;
  applyCycledLayout(*this, ajusteTargets());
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
