// ActiveTienda: the video offer's cycle, one step per frame.
#include "shops/ActiveTienda.h"

#include "match/GameManager.h"

namespace asedio {

// Defaulted here and not in the header, because GameManager is only a forward declaration there.
ActiveTienda::ActiveTienda(const ActiveTienda& other) = default;
ActiveTienda::~ActiveTienda() = default;

namespace {

bool shown(const Ref<SceneObject>& object) { return object && object->activeSelf(); }

}  // namespace

// A new CountDown is not running, so no wait begins until the offer is used up.
void ActiveTienda::onCreate() {
  _countDown.emplace(MinutosCerrada, time());
  show(hudTienda, false);
}

void ActiveTienda::onFrame() {
  if (!_countDown) return;
  CountDown& countDown = *_countDown;

  if (countDown.GetActivo()) {
    countDown.UpdateTime();
  } else if (gameManager && !gameManager->anunciosDisponibles) {
    // This branch is met twice per wait. The first time resetTime is set, so the countdown starts;
    // once it has stopped, resetTime is clear and the offer is restored.
    if (resetTime) {
      resetTime = false;
      countDown.resetTime();
    } else {
      // The wait is over: the offer comes back.
      resetTime = true;
      gameManager->anunciosDisponibles = true;
    }
  }

  // What follows only refreshes the panel, so the countdown step has to stay above this return to
  // go on with the shop closed.
  if (!Tienda || !Tienda->activeInHierarchy()) return;

  if (countDown.GetActivo()) {
    if (hudTiempoTienda && !hudTiempoTienda->activeSelf()) {
      show(hudVideoTienda, false);
      show(hudTiempoTienda, true);
    }
    if (TextTiempoTienda) TextTiempoTienda->text = countDown.cadenaTime;
    return;
  }

  // While the button is on show the hub is not asked again for a ready video.
  if (shown(hudVideoTienda)) return;

  show(hudTiempoTienda, false);
  if (gameManager && gameManager->CompruebaAdDisponible()) {
    show(hudVideoTienda, true);
    resetTime = true;
  }
}

}  // namespace asedio
