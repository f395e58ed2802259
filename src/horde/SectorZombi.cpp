// SectorZombi: the sector tests in their order, each later one that holds overriding the earlier.
#include "horde/SectorZombi.h"

namespace asedio {

std::optional<SectorZombi> sectorZombi(glm::vec3 direccion) {
  const float x = direccion.x;
  const float z = direccion.z;
  std::optional<SectorZombi> sector;
  // A diagonal also passes a side test and a front or back test; testing it last lets it win.
  if (z >= 0.5f) sector = SectorZombi::Espalda;
  if (z <= -0.5f) sector = SectorZombi::Frente;
  if (x <= -0.5f) sector = SectorZombi::Izquierda;
  if (x >= 0.5f) sector = SectorZombi::Derecha;
  if (x >= 0.5f && z <= -0.5f) sector = SectorZombi::FrenteDerecha;
  if (x <= -0.5f && z <= -0.5f) sector = SectorZombi::FrenteIzquierda;
  if (x >= 0.5f && z >= 0.5f) sector = SectorZombi::EspaldaDerecha;
  if (x <= -0.5f && z >= 0.5f) sector = SectorZombi::EspaldaIzquierda;
  return sector;
}

}  // namespace asedio
