// ControlPanelPrize: the money-prize panel's end mark.
#include "shops/ControlPanelPrize.h"

#include "match/GameManager.h"
#include "platform/core/World.h"

namespace asedio {

// Looks the hub up once at creation and passes the animation's end mark to its
// DesactivaPanelIUAnimation; without a hub the mark is ignored.
ControlPanelPrize::ControlPanelPrize(const ControlPanelPrize& other) = default;
ControlPanelPrize::~ControlPanelPrize() = default;

void ControlPanelPrize::onCreate() { gameManager = world().findFirst<GameManager>(); }

void ControlPanelPrize::FinalizaPanel() {
  if (gameManager) gameManager->DesactivaPanelIUAnimation();
}

}  // namespace asedio
