// Results of navigation-mesh queries: a path as the corners an agent walks through, and a ray hit.
#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace asedio {

struct NavPath {
  // From the start (snapped onto the mesh) to the end, every turn in between.
  std::vector<glm::vec3> corners;
  // False when the end cannot be reached and the path stops at the nearest reachable point.
  bool complete = false;

  // Metres along the corners; 0 for an empty path.
  float length() const;
};

struct NavRaycastHit {
  glm::vec3 position{0.f};  // where the ray met the mesh edge (or the end, when nothing was met)
  glm::vec3 normal{0.f};    // of the edge met, horizontal
  float distance = 0.f;     // metres from the start, measured on the ground plane
};

}  // namespace asedio
