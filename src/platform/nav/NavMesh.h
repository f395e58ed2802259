// NavMesh: the walkable surface of the loaded map as a Detour navigation mesh, and the queries on it.
//
// One tile covers the whole map (maps are about 60 m across, a build takes tens of milliseconds).
// The mesh is built once when a map loads; rebuilding replaces it whole. Points handed to the
// queries are snapped onto the mesh first: "near" means within the snap box (agent radius x 2,
// at least 1 m, sideways; agent height up and down), so a player's position standing on the floor
// is near, a point 100 m away or high above any floor is not.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include <DetourNavMesh.h>

#include "platform/nav/NavBuildSettings.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavPath.h"

class dtNavMeshQuery;
class dtQueryFilter;

namespace asedio {

class NavMesh {
 public:
  // Longest corridor a path may have, in polygons; a longer one is cut at the last polygon reached.
  static constexpr int kMaxPathPolygons = 250;

  NavMesh();
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // Builds from the sources. On failure the mesh held so far (if any) stays as it was, and `error`
  // says what was wrong. [settings: see NavBuildSettings for limits]
  bool build(const std::vector<NavSource>& sources, const NavBuildSettings& settings, std::string* error);
  // Takes a tile built (or stored) with `settings` and prunes it as build does.
  bool adopt(NavTileData tile, const NavBuildSettings& settings, std::string* error);
  void clear();
  bool isBuilt() const { return mesh_ != nullptr; }
  const NavBuildSettings& settings() const { return settings_; }
  // Walkable polygons (those left out as unreachable not counted).
  int polygonCount() const { return polygonCount_; }

  // The nearest point on the mesh within `maxDistance` metres of `point`. [maxDistance: > 0]
  bool samplePosition(glm::vec3 point, float maxDistance, glm::vec3& onMesh) const;
  // The path from `from` to `to` (both snapped onto the mesh); false when either is not near it.
  bool findPath(glm::vec3 from, glm::vec3 to, NavPath& path) const;
  // Metres along the path, or -1 when there is no complete path between the two points.
  float pathLength(glm::vec3 from, glm::vec3 to) const;
  // Walks a straight line on the mesh from `from` towards `to`; true when an edge of the mesh
  // (a wall, an obstacle) stops it before `to`. False also when `from` is not near the mesh.
  bool raycast(glm::vec3 from, glm::vec3 to, NavRaycastHit& hit) const;

  // ---- for the crowd (Detour handles; valid while built) ----
  dtNavMesh* detourMesh() const { return mesh_.get(); }
  dtNavMeshQuery* query() const { return query_.get(); }
  const dtQueryFilter& filter() const { return *filter_; }
  // Half size of the box a point is snapped within.
  glm::vec3 snapExtents() const;
  static glm::vec3 snapExtentsFor(const NavBuildSettings& settings);
  // The polygon nearest to `point` within `halfExtents` and the nearest point on it; 0 when none.
  dtPolyRef nearestPolygon(glm::vec3 point, glm::vec3 halfExtents, glm::vec3& nearest) const;

 private:
  struct FreeMesh {
    void operator()(dtNavMesh* m) const;
  };
  struct FreeQuery {
    void operator()(dtNavMeshQuery* q) const;
  };

  std::unique_ptr<dtNavMesh, FreeMesh> mesh_;
  std::unique_ptr<dtNavMeshQuery, FreeQuery> query_;
  std::unique_ptr<dtQueryFilter> filter_;
  NavBuildSettings settings_;
  int polygonCount_ = 0;
};

}  // namespace asedio
