// TiendaEspecial: the black-market panel; for now only the state the match hub sets at creation.
#pragma once

#include "platform/core/Component.h"

namespace asedio {

class TiendaEspecial : public Component {
 public:
  enum class state : int { solteo = 0, esperando = 1, video = 2, premio = 3, animacion = 4 };

  state stateTienda = state::solteo;

  state StateTiendaEspecial() const { return stateTienda; }
  void StateTiendaEspecial(state value) { stateTienda = value; }
};

}  // namespace asedio
