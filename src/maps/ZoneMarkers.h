// Markers in the map where the shops are: a glowing ring on the floor round each access zone, motes
// of its colour rising from it like a beacon, and a sign over it that turns to the eye (the weapon
// shop's gold pistol, the black market's coffin), so a player can find them from across the building. They are drawn only: no collider and no navigation source, so shots, bodies,
// zombies' paths and the crosshair go through them as if they were not there.
#pragma once

#include "maps/MapLayout.h"

namespace asedio {

class World;

// Names of the markers' root objects, for tests.
namespace zone_marker_names {
inline constexpr const char* kTienda = "MarcaTienda";
inline constexpr const char* kMercadoNegro = "MarcaTiendaEspecial";
}  // namespace zone_marker_names

// Builds both markers of `layout` into the loaded scene.
void buildZoneMarkers(World& world, const MapLayout& layout);

}  // namespace asedio
