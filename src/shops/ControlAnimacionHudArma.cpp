// ControlAnimacionHudArma: the prize animation's end mark.
#include "shops/ControlAnimacionHudArma.h"

namespace asedio {

void ControlAnimacionHudArma::finAnimacion() {
  if (tiendaEspecial) tiendaEspecial->FinEspecial();
}

}  // namespace asedio
