// What the navigation mesh is built from: pieces of map geometry and the size of the agent that walks it.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Mesh.h"

namespace asedio {

// One piece of walkable (or blocking) map geometry, placed in the world by its matrix.
// Floors, ramps and stairs become walkable surface; walls and crates carve it away.
struct NavSource {
  MeshRef mesh;
  glm::mat4 transform{1.f};  // local → world
};

// The agent the mesh is carved for; every agent on it is assumed to be about this size.
// Defaults fit a person-sized zombie on maps of about 60 m across (a build takes tens of ms).
struct NavBuildSettings {
  float agentRadius = 0.4f;   // metres kept clear of walls [Limit: > 0]
  float agentHeight = 1.8f;   // metres of headroom an agent needs [Limit: > 0]
  float maxSlope = 45.f;      // degrees of the steepest walkable slope [Limit: 0..90)
  float maxClimb = 0.4f;      // metres of the highest step walked up or down [Limit: >= 0]
  float cellSize = 0.15f;     // metres, horizontal voxel size [Limit: > 0]
  float cellHeight = 0.1f;    // metres, vertical voxel size [Limit: > 0]
  // Where agents stand or head for (player start, route points). When given, every polygon that
  // cannot be walked to from one of them is left out: the tops of blocks and crates, and the
  // hollow inside of a closed box, which the voxels take for a floor. Each point must be near a
  // walkable surface. Empty: every walkable surface stays.
  std::vector<glm::vec3> reachableFrom;
};

}  // namespace asedio
