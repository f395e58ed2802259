// CambioArma: finding the catalogue and the switch it asks for.
#include "player/CambioArma.h"

#include "player/ManagerWepaons.h"

namespace asedio {

CambioArma::CambioArma(const CambioArma& other) = default;
CambioArma::~CambioArma() = default;

void CambioArma::onCreate() { managerWeapon = gameManager ? gameManager->getComponent<ManagerWepaons>() : nullptr; }

void CambioArma::RealizaCambioArma() {
  if (managerWeapon && managerWeapon->IsArmaSecundaria()) managerWeapon->ChangeWeapon();
}

}  // namespace asedio
