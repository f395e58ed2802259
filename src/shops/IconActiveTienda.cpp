// IconActiveTienda: forwarding the controls' presses to the match hub.
#include "shops/IconActiveTienda.h"

#include "match/GameManager.h"

namespace asedio {

// Passes each press to the hub method of the same name and keeps no state of its own. The hub is
// not looked up here, so gameManager must be assigned from outside; until then presses do nothing.
IconActiveTienda::IconActiveTienda(const IconActiveTienda& other) = default;
IconActiveTienda::~IconActiveTienda() = default;

void IconActiveTienda::ActiveTienda() {
  if (gameManager) gameManager->ActiveTienda();
}

void IconActiveTienda::DesactivaTienda() {
  if (gameManager) gameManager->DesactivaTienda();
}

void IconActiveTienda::ActiveTiendaEspecial() {
  if (gameManager) gameManager->ActiveTiendaEspecial();
}

void IconActiveTienda::DesactivaTiendaEspecial() {
  if (gameManager) gameManager->DesactivaTiendaEspecial();
}

}  // namespace asedio
