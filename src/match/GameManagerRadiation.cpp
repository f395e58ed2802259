// GameManager: the radiation hazard — starting and ending radiation and switching its alert.
#include "match/GameManager.h"

#include "player/ColorScale.h"
#include "player/FundidoRadiactividad.h"

namespace asedio {

void GameManager::OnRadiactividad() {
  // Zombies ask IsRadiactividad before calling; the hub holds the rule itself too, so a burst from
  // anywhere never restarts a radiation period or makes it longer.
  if (hayRadiactividad) return;
  hayRadiactividad = true;
  show(iconRadiactividad, true);
  // Shown first: an overlay that has never been shown runs its creation now, and reset follows it.
  show(HudRadiactividad, true);
  if (controlRadiactivididad) controlRadiactivididad->reset();
}

void GameManager::OffRadiactividad() {
  hayRadiactividad = false;
  show(iconRadiactividad, false);
  desactivaAlect();
  show(HudRadiactividad, false);
}

void GameManager::activeAlert() {
  if (animationAlert) animationAlert->activeAlert();
}

void GameManager::desactivaAlect() {
  if (animationAlert) animationAlert->desactiveAlert();
}

bool GameManager::GetIsActiveAlert() const { return animationAlert && animationAlert->GetIsActive(); }

}  // namespace asedio
