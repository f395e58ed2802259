// PrecioArticulo: colouring an item's price by the money.
#include "content/hud/PrecioArticulo.h"

#include "match/GameManager.h"

namespace asedio {

bool PrecioArticulo::SinDinero() const {
  const ComprarArma* c = compra.get();
  if (!c || !gameManager || !c->button) return false;
  return c->button->interactable && gameManager->dinero < c->precioArma;
}

void PrecioArticulo::Actualiza() {
  if (!precio) return;
  if (SinDinero()) {
    precio->color = colorSinDinero;
  } else if (rotulo) {
    precio->color = rotulo->color;
  }
}

}  // namespace asedio
