// SalirAplicacionInicio: the Back key, quitting, and the message panel.
#include "frontend/SalirAplicacionInicio.h"

#include "match/GameManager.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace asedio {

// Looked up once, so ExitApplication saves through the hub found here, or skips saving when there
// was none.
void SalirAplicacionInicio::onCreate() { gameManager = world().findFirst<GameManager>(); }

void SalirAplicacionInicio::onFrame() {
  if (world().input().getKeyDown(Key::Back) && hudPause) hudPause->setActive(true);
}

void SalirAplicacionInicio::ExitApplication() {
  // Saving comes before the quit request, while the hub is still there to do it.
  if (GameManager* hub = gameManager.get()) hub->salvaDatosJuego();
  world().quit();
}

void SalirAplicacionInicio::ActivaMensaje() {
  if (hudMensaje) hudMensaje->setActive(true);
}

void SalirAplicacionInicio::DesactivaMensaje() {
  if (hudMensaje) hudMensaje->setActive(false);
}

}  // namespace asedio
