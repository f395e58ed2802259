// StateZombi: where a zombie is in its life, from coming out of its route's start to dying.
#pragma once

#include <cstdint>

namespace asedio {

enum class StateZombi : std::int32_t {
  Muerto = 0,        // dead, until the death clip says the body can drop
  Salida = 1,        // coming out at the route's start
  Intermedio = 2,    // walking to the route's intermediate point
  Entrada = 3,       // walking to the window the route ends at
  Ataque = 4,        // never entered: hitting through a window happens without a change of state
  saltando = 5,      // jumping in through a window, pushed by the body
  Persiguiendo = 6,  // inside the building, after the player
};

}  // namespace asedio
