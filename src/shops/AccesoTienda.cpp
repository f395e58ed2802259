// AccesoTienda: showing and hiding the access control.
#include "shops/AccesoTienda.h"

namespace asedio {

void AccesoTienda::onTriggerEnter(Collider&) {
  if (hudTienda) hudTienda->setActive(true);
}

void AccesoTienda::onTriggerExit(Collider&) {
  if (hudTienda) hudTienda->setActive(false);
}

}  // namespace asedio
