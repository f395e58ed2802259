// DistanciaVentana: the window is blocked while the player's body stands in its volume.
#include "horde/DistanciaVentana.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace asedio {

namespace {
// Only the player's own body blocks a window, not a shot, a coin or the player's other volumes.
bool esCuerpoDelJugador(const Collider& other) {
  const SceneObject& o = other.object();
  return o.compareTag("Player") && o.getComponent<Rigidbody>() != nullptr;
}
}  // namespace

void DistanciaVentana::onCreate() { activeJumpWindows = true; }

void DistanciaVentana::onTriggerStay(Collider& other) {
  if (esCuerpoDelJugador(other)) activeJumpWindows = false;
}

void DistanciaVentana::onTriggerExit(Collider& other) {
  if (esCuerpoDelJugador(other)) activeJumpWindows = true;
}

}  // namespace asedio
