// MarcaArmaEnUso: showing a weapon button's tag while the weapon is held.
#include "content/hud/MarcaArmaEnUso.h"

#include "match/GameManager.h"
#include "player/ManagerWepaons.h"

namespace asedio {

bool MarcaArmaEnUso::EnUso() const {
  if (!gameManager || !gameManager->managerWeapons) return false;
  const ManagerWepaons& armas = *gameManager->managerWeapons;
  for (const auto& record : {armas.GetArmaPrincipal(), armas.GetArmaSecundaria()}) {
    if (record && record->name == nombreArma) return true;
  }
  return false;
}

void MarcaArmaEnUso::Actualiza() {
  if (!marca) return;
  const bool enUso = EnUso();
  if (marca->activeSelf() != enUso) marca->setActive(enUso);
}

}  // namespace asedio
