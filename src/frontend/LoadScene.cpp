// LoadScene: starting the background load of the main menu.
#include "frontend/LoadScene.h"

#include "frontend/ControlAviso.h"
#include "platform/core/World.h"

namespace asedio {

void LoadScene::CargaEscena() {
  // A second press while the menu is on its way would queue a second switch that rebuilds it.
  if (cargaNivel && !cargaNivel->isDone()) return;
  cargaNivel = world().loadSceneAsync(kEscenaMenuInicio);
}

}  // namespace asedio
