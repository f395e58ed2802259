// SectorZombi: which of the eight pictures a zombie shows for its heading seen from the camera.
#pragma once

#include <optional>

#include <glm/vec3.hpp>

namespace asedio {

enum class SectorZombi {
  Frente,            // coming toward the camera
  Espalda,           // walking away
  Izquierda,         // crossing to the camera's left
  Derecha,           // crossing to the camera's right
  FrenteDerecha,     // toward the camera, heading right
  FrenteIzquierda,   // toward the camera, heading left
  EspaldaDerecha,    // away, heading right
  EspaldaIzquierda,  // away, heading left
};

// `direccion` is the body's forward in the camera's frame (x right, z away). Bounds at ±0.5 are
// inclusive; a heading with both |x| and |z| below 0.5 picks none, and the picture stays as it was.
std::optional<SectorZombi> sectorZombi(glm::vec3 direccion);

}  // namespace asedio
