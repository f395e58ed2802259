// ControlAnimacionHudArma: hears the end mark of a prize animation and lets the black market hand the prize over.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "shops/TiendaEspecial.h"

namespace asedio {

class ControlAnimacionHudArma : public Component {
 public:
  Ref<TiendaEspecial> tiendaEspecial;

  // Clip-event receiver at the end of each prize animation.
  void finAnimacion();
};

}  // namespace asedio
