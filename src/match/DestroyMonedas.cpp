// DestroyMonedas: game time, not real time, so a paused match keeps its coins.
#include "match/DestroyMonedas.h"

#include "platform/core/World.h"

namespace asedio {

void DestroyMonedas::onCreate() { timeDestroy = time().time() + maxDuracion; }

void DestroyMonedas::onFrame() {
  if (time().time() > timeDestroy) world().destroy(object());
}

}  // namespace asedio
