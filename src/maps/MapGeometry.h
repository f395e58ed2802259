// Building a map's geometry into the loaded scene: scenery boxes, window gaps with their trigger
// volumes and navigation blockers, route points, the markers of the shops' zones — and the navigation
// mesh over all of it.
#pragma once

#include <string>
#include <vector>

#include "maps/MapLayout.h"

namespace asedio {

class World;
class SceneObject;

struct BuiltRoute {
  SceneObject* salida = nullptr;
  SceneObject* intermedio = nullptr;
  SceneObject* entrada = nullptr;  // null when the route has none
};

struct BuiltMap {
  std::vector<SceneObject*> windowVolumes;  // tagged "Ventanas", in the layout's order
  std::vector<BuiltRoute> routes;
  SceneObject* playerStart = nullptr;
};

// Names the game's layers, builds everything of the layout and its navigation mesh. A mesh that does
// not build is an error in the map: false, with `error` saying why, and the scene holds what was built.
bool buildMapGeometry(World& world, const MapLayout& layout, BuiltMap& built, std::string* error = nullptr);

// Unit vector pointing out of the building through a window.
glm::vec3 windowOutward(const MapWindow& window);

}  // namespace asedio
