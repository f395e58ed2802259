// TiendaEspecial: the panel's states, the frame-counted draw and the prize hand-over.
#include "shops/TiendaEspecial.h"

#include <cassert>

#include "match/GameManager.h"
#include "match/MatchStats.h"
#include "platform/core/World.h"

namespace asedio {

TiendaEspecial::TiendaEspecial(const TiendaEspecial& other) = default;
TiendaEspecial::~TiendaEspecial() = default;

void TiendaEspecial::muestra(const Ref<SceneObject>& object, bool visible) {
  if (object) object->setActive(visible);
}

void TiendaEspecial::ocultaAnimaciones() {
  muestra(animacionGun, false);
  muestra(animacionLaser, false);
  muestra(animacionMiniGun, false);
}

// The state's default is solteo, so without this assignment the first frame would already run a
// draw step.
void TiendaEspecial::onCreate() {
  stateTienda = state::esperando;
  countInteracciones = interacciones;
  velocidad = velocidadInicioFrames;
  ocultaAnimaciones();
  muestra(gameObjectEspecial, true);
  muestra(gameObjectVideos, true);
}

// A finished draw leaves pasada and velocidad high, 10 and 61 with the defaults. Both must go back
// before the next draw, or it would begin with a long wait and end at its first step.
void TiendaEspecial::IniciaValores() {
  velocidad = velocidadInicioFrames;
  countInteracciones = interacciones;
  ocultaAnimaciones();
  muestra(gameObjectEspecial, true);
  muestra(gameObjectVideos, true);
  pasada = 1;
}

void TiendaEspecial::FinEspecial() {
  if (buttonExit) buttonExit->setInteractable(true);
  stateTienda = state::premio;
}

// The numbering has to agree with entregaPremio and with the order of imagenAnimacion, or the
// player would see one prize and receive another. With asserts compiled out, an unknown number
// gives an empty reference, which muestra ignores.
Ref<SceneObject> TiendaEspecial::animacionDe(int premio) const {
  switch (premio) {
    case 0:
      return animacionGun;
    case 1:
      return animacionMiniGun;
    case 2:
      return animacionLaser;
    default:
      assert(false && "the draw only ever selects 0, 1 or 2");
      return nullptr;
  }
}

void TiendaEspecial::onFrame() {
  switch (stateTienda) {
    case state::solteo:
      pasoSorteo();
      break;
    case state::animacion:
      // Repeated every frame until the animation's end mark calls FinEspecial; showing an object
      // already shown changes nothing, so the animation is not restarted.
      muestra(gameObjectEspecial, false);
      muestra(gameObjectVideos, false);
      muestra(animacionDe(seleccion), true);
      break;
    case state::premio:
      entregaPremio();
      break;
    case state::esperando:
    case state::video:
      break;
  }
}

// Runs each frame of the draw, but changes the picture only when velocidad has counted down to 0.
// With the defaults the first pass has 10 steps, the first on frame 1 and the others 7 frames
// apart; the second has 8 steps, the third 7, and so on down to 1.
void TiendaEspecial::pasoSorteo() {
  velocidad -= 1;
  if (buttonExit) buttonExit->setInteractable(false);
  if (velocidad > 0) return;

  countInteracciones -= 1;
  if (countInteracciones <= 0) {
    pasada += 1;
    // pasada has already been raised, so the second pass gets 10 - 2 = 8 steps. By pasada 10 this
    // gives 0, which the next line lifts to 1.
    countInteracciones = interacciones - pasada;
    if (countInteracciones < 1) countInteracciones = 1;
  }

  // After the first step the two are always equal here, so every picture differs from the one
  // before; at a draw's first step this keeps the previous draw's prize (0 in the first draw) off.
  while (seleccion == seleccionAnterior) seleccion = world().random().range(0, 3);

  // Remembered so that the loop above draws again at the next step.
  seleccionAnterior = seleccion;
  // The interval grows with the pass: 1 + 6 × 1 = 7 frames in the first, 13 in the second.
  velocidad = velocidadInicioFrames + ReduceVelocidadFremes * pasada;
  assert(seleccion >= 0 && seleccion < static_cast<int>(imagenAnimacion.size()) &&
         "the black market needs a draw picture for each of its three prizes");
  // With asserts compiled out, a missing picture leaves the old one on show while the selection
  // still decides the prize.
  if (principal && static_cast<std::size_t>(seleccion) < imagenAnimacion.size()) {
    principal->sprite = imagenAnimacion[static_cast<std::size_t>(seleccion)];
  }

  // Tested after the picture is set, so the last picture shown is the prize. With the defaults
  // pasada 9 gives 55 and the draw goes on; pasada 10 gives 61 and ends it. The interval must be
  // able to pass the maximum, so ReduceVelocidadFremes has to be positive when the base is below
  // it.
  if (velocidad > maximaVelocidadFrames) stateTienda = state::animacion;
}

// Gives the prize through the shop's purchase call at price 0 and records it in the match's
// statistics when there are any. The number handed to compruebaLogroArmaEspecial is the selection
// plus one.
void TiendaEspecial::entregaPremio() {
  if (gameManager) {
    switch (seleccion) {
      case 0:
        gameManager->CompraObjeto("GunB", 0);
        if (MatchStats* stats = matchStats(world())) stats->prizeWeapon("GunB");
        gameManager->compruebaLogroArmaEspecial(1);
        break;
      case 1:
        gameManager->CompraObjeto("MiniGun", 0);
        if (MatchStats* stats = matchStats(world())) stats->prizeWeapon("MiniGun");
        gameManager->compruebaLogroArmaEspecial(2);
        break;
      case 2:
        gameManager->CompraObjeto("Laser", 0);
        if (MatchStats* stats = matchStats(world())) stats->prizeWeapon("Laser");
        gameManager->compruebaLogroArmaEspecial(3);
        break;
      default:
        assert(false && "the draw only ever selects 0, 1 or 2");
        break;
    }
  }
  // Leaving premio is what makes the hand-over happen once; otherwise onFrame would repeat it on
  // the next frame. It happens without a hub too.
  stateTienda = state::esperando;
  if (gameManager) gameManager->SetIsPistola(false);
}

}  // namespace asedio
