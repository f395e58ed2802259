// Where a player may be on a map: inside the house's rooms, and in any case within the map's extent.
#pragma once

#include <glm/glm.hpp>

#include "maps/MapLayout.h"

namespace asedio {

// True inside one of the map's rooms (faces included); a map that names no rooms is playable
// wherever its extent reaches.
bool insidePlayableArea(const MapLayout& map, glm::vec3 point);

// The map's extent: its scenery's boxes (turned boxes by their farthest corner) with a metre to
// spare. Below the ground or beyond it nothing can be stood on.
struct MapExtent {
  glm::vec3 min{1e9f};
  glm::vec3 max{-1e9f};
  bool contains(glm::vec3 point) const;
};
MapExtent mapExtent(const MapLayout& map);

}  // namespace asedio
