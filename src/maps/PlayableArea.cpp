// The playable area of a map and its extent.
#include "maps/PlayableArea.h"

#include <cmath>

namespace asedio {

namespace {

bool boxContains(const MapBox& box, glm::vec3 p) {
  const glm::vec3 half = box.size * 0.5f;
  // Measures the distance from the centre on each axis: a size of 4 centred on 10 covers 8 to 12,
  // both ends included.
  return glm::all(glm::lessThanEqual(glm::abs(p - box.center), half));
}

}  // namespace

bool MapExtent::contains(glm::vec3 p) const {
  return glm::all(glm::greaterThanEqual(p, min)) && glm::all(glm::lessThanEqual(p, max));
}

MapExtent mapExtent(const MapLayout& map) {
  // Starts inside out, so the first box sets both corners; without scenery it contains no point.
  MapExtent e;
  for (const SceneryBox& b : map.scenery) {
    glm::vec3 half = b.size * 0.5f;
    // Unless the yaw is a multiple of 180, the half diagonal serves for both x and z: a 6 by 8 box
    // reaches 5 each way, at least as far as its corners at any angle.
    if (std::fmod(std::abs(b.yaw), 180.f) != 0.f) half.x = half.z = std::sqrt(half.x * half.x + half.z * half.z);
    e.min = glm::min(e.min, b.center - half);
    e.max = glm::max(e.max, b.center + half);
  }
  e.min -= glm::vec3(1.f);
  e.max += glm::vec3(1.f);
  return e;
}

bool insidePlayableArea(const MapLayout& map, glm::vec3 point) {
  if (map.inside.empty()) return mapExtent(map).contains(point);
  for (const MapBox& room : map.inside) {
    if (boxContains(room, point)) return true;
  }
  return false;
}

}  // namespace asedio
