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
  float cellSize = 0.15f;      // metres, horizontal voxel size [Limit: > 0]
  float cellHeight = 0.1f;    // metres, vertical voxel size [Limit: > 0]
  // How walkable ground is cut into regions before it becomes polygons. Watershed gives the
  // roundest polygons, and the zombies' routes on the shipped maps are tuned on it; monotone and
  // layers build in a half and a third of the time but cut open ground into long or wide polygons
  // whose corridors the routes do not all survive.
  enum class Regions { Watershed, Monotone, Layers };
  Regions regions = Regions::Watershed;
  // Islands of walkable ground smaller than this are dropped as noise; regions smaller than
  // `mergeRegionArea` join a neighbour. Square metres, whatever the cell size. [Limit: >= 0]
  float minRegionArea = 1.44f;
  float mergeRegionArea = 9.f;
  // Where agents stand or head for (player start, route points). When given, every polygon that
  // cannot be walked to from one of them is left out: the tops of blocks and crates, and the
  // hollow inside of a closed box, which the voxels take for a floor. Each point must be near a
  // walkable surface. Empty: every walkable surface stays.
  std::vector<glm::vec3> reachableFrom;
};

}  // namespace asedio
