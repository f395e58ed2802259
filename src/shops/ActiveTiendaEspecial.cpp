// ActiveTiendaEspecial: the waiting time each frame, and the access control as the player comes and goes.
#include "shops/ActiveTiendaEspecial.h"

#include "match/GameManager.h"
#include "platform/core/World.h"

namespace asedio {

// Runs the waiting time in onFrame and shows it through the trigger callbacks, which share the
// countdown and the hub's flags. Entering chooses the icon and shows the control, staying corrects
// both as the wait or the permission changes, and leaving hides them.
ActiveTiendaEspecial::ActiveTiendaEspecial(const ActiveTiendaEspecial& other) = default;
ActiveTiendaEspecial::~ActiveTiendaEspecial() = default;

void ActiveTiendaEspecial::muestra(const Ref<SceneObject>& object, bool visible) {
  if (object) object->setActive(visible);
}

void ActiveTiendaEspecial::muestraIcono(const std::shared_ptr<const Sprite>& icono) {
  if (ImagenTiempo) ImagenTiempo->sprite = icono;
}

void ActiveTiendaEspecial::onCreate() {
  _countDown.emplace(MinutosCerrada, time());
  muestra(hudTienda, false);
  if (ObjectTiempo) {
    textTiempo = ObjectTiempo->getComponent<Text>();
    if (!textTiempo) textTiempo = ObjectTiempo->getComponentInChildren<Text>(true);
  }
  // The image belongs to the access control, not to the countdown display, despite its name:
  // muestraIcono puts the coffin there.
  if (hudTienda) ImagenTiempo = hudTienda->getComponent<Image>();
}

void ActiveTiendaEspecial::onFrame() {
  if (!_countDown) return;
  if (_countDown->GetActivo()) {
    _countDown->UpdateTime();
    return;
  }
  if (!gameManager) return;
  GameManager& game = *gameManager;
  if (!game.tiendaEspecialPermitida || !game.esperaTiempoEspecial) return;
  // The same condition is met twice per wait. With resetTime true it starts the countdown; once
  // that has stopped, resetTime is false and the wait is cleared, which also readies the flag for
  // the next one.
  if (resetTime) {
    resetTime = false;
    _countDown->resetTime();
  } else {
    // The countdown started by the wait has run out.
    game.esperaTiempoEspecial = false;
    resetTime = true;
  }
}

void ActiveTiendaEspecial::onTriggerEnter(Collider& /*other*/) {
  if (!gameManager) return;
  GameManager& game = *gameManager;
  disponibleAnuncios = game.CompruebaAdDisponible();
  // With no video ready the closed coffin is shown without the countdown.
  if (!disponibleAnuncios) {
    muestraIcono(IconoAtaulCerrado);
    muestra(hudTienda, true);
    return;
  }
  if (!game.tiendaEspecialPermitida) return;
  muestraIcono(cuentaEnMarcha() ? IconoAtaulCerrado : IconoAtaulAbierto);
  muestra(hudTienda, true);
  muestra(ObjectTiempo, true);
  if (textTiempo) textTiempo->text = textoCuenta();
}

void ActiveTiendaEspecial::onTriggerStay(Collider& /*other*/) {
  if (gameManager && !gameManager->tiendaEspecialPermitida) {
    muestra(hudTienda, false);
    muestra(ObjectTiempo, false);
  }
  if (visible(ObjectTiempo)) {
    if (cuentaEnMarcha()) {
      if (textTiempo) textTiempo->text = textoCuenta();
    } else {
      // Entering shows the display even when no countdown runs, so it is put away here, as it is
      // when the wait ends with the player inside.
      muestra(ObjectTiempo, false);
    }
  }
  if (visible(hudTienda)) {
    // disponibleAnuncios dates from the last entry, so a video that becomes ready meanwhile opens
    // the coffin only after leaving and coming back.
    muestraIcono(disponibleAnuncios && !cuentaEnMarcha() ? IconoAtaulAbierto : IconoAtaulCerrado);
  }
}

void ActiveTiendaEspecial::onTriggerExit(Collider& /*other*/) {
  muestra(hudTienda, false);
  muestra(ObjectTiempo, false);
}

}  // namespace asedio
