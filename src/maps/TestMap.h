// The test map: a yard with a fenceless house of four walls, two window gaps and a crate outside.
//
// Built in code for tests and benchmarks. The house spans x -7..7, z -6..6 with 3 m walls; windows
// are full-height gaps at x -1..1 in the north (z = 6) and south (z = -6) walls, closed to the
// navigation mesh so agents outside cannot walk in — they must jump. A 4 x 2 x 4 m crate stands in
// the east yard.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "maps/MapGeometry.h"
#include "maps/MapLayout.h"

namespace asedio {

class World;
class SceneObject;

struct TestMapWindow {
  glm::vec3 center;   // middle of the gap, on the floor
  glm::vec3 outward;  // unit vector from inside to outside
  glm::vec3 inside;   // where a player stands to block the window
  glm::vec3 entrada;  // where a zombie waits outside before jumping
};

struct TestMapRoute {
  glm::vec3 salida;
  glm::vec3 intermedio;
  glm::vec3 entrada;
};

struct TestMap {
  glm::vec3 playerStart{0.f, 0.f, 0.f};
  glm::vec3 crateCenter{14.f, 1.f, 0.f};
  glm::vec3 crateSize{4.f, 2.f, 4.f};
  std::vector<TestMapWindow> windows;
  std::vector<TestMapRoute> routes;
  // The window trigger volumes (tagged "Ventanas"), in the order of `windows`; the scene builder
  // adds the game's window component to them.
  std::vector<SceneObject*> windowVolumes;
  BuiltMap built;
};

// The layout of the test map, for the match scene and for tests that change it before building.
MapLayout testMapLayout();

// Builds the scenery, window volumes and navigation mesh into the loaded scene. Names the game's
// layers. Returns the map's key points.
TestMap buildTestMap(World& world);
TestMap buildTestMap(World& world, const MapLayout& layout);

}  // namespace asedio
