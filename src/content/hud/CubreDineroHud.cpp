// CubreDineroHud: hiding the HUD's money under an open shop panel.
#include "content/hud/CubreDineroHud.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace asedio {

void CubreDineroHud::onEnable() {
  if (dineroHud) dineroHud->object().setActive(false);
}

void CubreDineroHud::onDisable() {
  // A panel removed with its scene leaves the label to go the same way.
  if (!dineroHud || object().isDestroyed()) return;
  for (const CubreDineroHud* other : world().findAll<CubreDineroHud>()) {
    if (other != this && other->dineroHud.get() == dineroHud.get() && other->isActiveAndEnabled()) return;
  }
  dineroHud->object().setActive(true);
}

}  // namespace asedio
