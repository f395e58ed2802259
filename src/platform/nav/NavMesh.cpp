// The Detour navigation mesh of the loaded map and its queries: snapping, paths, ray casts.
#include "platform/nav/NavMesh.h"

#include <algorithm>
#include <array>
#include <cfloat>

#include <DetourNavMeshQuery.h>

#include "platform/nav/NavFlags.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshPrune.h"

namespace asedio {

namespace {

// Search nodes of the path finder; a map's mesh has a few hundred polygons, so this never runs out.
constexpr int kQueryNodes = 4096;

// glm::vec3 keeps x, y and z side by side, so Detour can read them as a float array; the pointer
// is good just as long as the vector it came from.
const float* raw(const glm::vec3& v) { return &v.x; }
glm::vec3 vec(const float* p) { return {p[0], p[1], p[2]}; }

}  // namespace

// Detour allocates both objects with its own allocator, so they must go back through its free
// functions, not through delete.
void NavMesh::FreeMesh::operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
void NavMesh::FreeQuery::operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }

// Constructor and destructor are defined here because the header just forward-declares
// dtQueryFilter, and unique_ptr's default deleter needs the full type.
NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

bool NavMesh::build(const std::vector<NavSource>& sources, const NavBuildSettings& settings, std::string* error) {
  NavTileData tile = buildNavTile(sources, settings, error);
  // buildNavTile has already filled in `error` here, so the message is passed on untouched.
  if (!tile.bytes) return false;
  return adopt(std::move(tile), settings, error);
}

// Everything is set up in locals and moved into the members at the very end, so each failing
// return leaves the old mesh, query and filter working.
bool NavMesh::adopt(NavTileData tile, const NavBuildSettings& settings, std::string* error) {
  if (!tile.bytes) {
    if (error) *error = "navigation mesh: no tile";
    return false;
  }

  std::unique_ptr<dtNavMesh, FreeMesh> mesh(dtAllocNavMesh());
  if (!mesh) {
    if (error) *error = "navigation mesh: out of memory";
    return false;
  }
  // The mesh takes the tile's bytes and frees them itself.
  if (dtStatusFailed(mesh->init(tile.bytes.get(), tile.size, DT_TILE_FREE_DATA))) {
    if (error) *error = "navigation mesh: Detour refused the built tile";
    return false;
  }
  // Ownership passes over once init has succeeded. Releasing earlier would leak the bytes on a
  // refused tile, and not releasing at all would free them twice.
  tile.bytes.release();

  std::unique_ptr<dtNavMeshQuery, FreeQuery> query(dtAllocNavMeshQuery());
  if (!query || dtStatusFailed(query->init(mesh.get(), kQueryNodes))) {
    if (error) *error = "navigation mesh: could not set up the path finder";
    return false;
  }
  auto filter = std::make_unique<dtQueryFilter>();
  filter->setIncludeFlags(kNavFlagWalk);
  filter->setExcludeFlags(0);

  int polygons = tile.polygonCount;
  // Without seed points nothing is pruned and the tile's own count stands. With them, a seed that
  // is off the mesh gives -1 and the whole adoption fails, with the message already in `error`.
  if (!settings.reachableFrom.empty()) {
    polygons = keepReachablePolygons(*mesh, *query, *filter, settings.reachableFrom, snapExtentsFor(settings), error);
    if (polygons < 0) return false;
  }

  // The old query goes before the old mesh it points into. The new query stays valid because
  // moving a unique_ptr does not move the mesh itself.
  query_ = std::move(query);
  mesh_ = std::move(mesh);
  filter_ = std::move(filter);
  settings_ = settings;
  polygonCount_ = polygons;
  return true;
}

void NavMesh::clear() {
  // The query holds a pointer to the mesh, so it is destroyed first. Once mesh_ is null, isBuilt()
  // is false and the queries below refuse.
  query_.reset();
  mesh_.reset();
  filter_.reset();
  polygonCount_ = 0;
}

glm::vec3 NavMesh::snapExtents() const { return snapExtentsFor(settings_); }

glm::vec3 NavMesh::snapExtentsFor(const NavBuildSettings& settings) {
  // With a radius of 0.4 m the doubled value is 0.8, so the 1 m floor applies; with 0.6 m the side
  // is 1.2 m.
  const float side = std::max(1.f, settings.agentRadius * 2.f);
  return {side, settings.agentHeight, side};
}

dtPolyRef NavMesh::nearestPolygon(glm::vec3 point, glm::vec3 halfExtents, glm::vec3& nearest) const {
  if (!isBuilt()) return 0;
  dtPolyRef ref = 0;
  float out[3];
  // Detour reports success even when the box holds no polygon and then leaves the reference at 0,
  // so both have to be tested.
  if (dtStatusFailed(query_->findNearestPoly(raw(point), raw(halfExtents), filter_.get(), &ref, out)) || !ref) return 0;
  // Detour picks polygons whose bounds meet the box (clamped to the tile), so a wide polygon
  // beside a block, or the floor under a point far below it, can answer from metres away.
  const glm::vec3 off = glm::abs(vec(out) - point);
  // A millimetre of slack keeps a point exactly on the box's face from being lost to float
  // rounding.
  const float slack = 1e-3f;
  if (off.x > halfExtents.x + slack || off.y > halfExtents.y + slack || off.z > halfExtents.z + slack) return 0;
  nearest = vec(out);
  return ref;
}

bool NavMesh::samplePosition(glm::vec3 point, float maxDistance, glm::vec3& onMesh) const {
  // Written as a negated comparison so that NaN is refused along with zero and negative distances.
  if (!isBuilt() || !(maxDistance > 0.f)) return false;
  glm::vec3 nearest;
  if (!nearestPolygon(point, glm::vec3(maxDistance), nearest)) return false;
  // The box search reaches further into its corners than the asked-for distance. With maxDistance
  // 2, a point off by 1.5 in both x and z passes the box but lies 2.12 m away, so it is dropped
  // here.
  if (glm::distance(nearest, point) > maxDistance) return false;
  onMesh = nearest;
  return true;
}

bool NavMesh::findPath(glm::vec3 from, glm::vec3 to, NavPath& path) const {
  // Cleared before anything can fail, so a false return never leaves corners of an earlier path
  // behind.
  path = NavPath{};
  if (!isBuilt()) return false;
  glm::vec3 start, end;
  const dtPolyRef startRef = nearestPolygon(from, snapExtents(), start);
  const dtPolyRef endRef = nearestPolygon(to, snapExtents(), end);
  if (!startRef || !endRef) return false;

  std::array<dtPolyRef, kMaxPathPolygons> polys;
  int count = 0;
  const dtStatus status =
      query_->findPath(startRef, endRef, raw(start), raw(end), filter_.get(), polys.data(), &count, kMaxPathPolygons);
  if (dtStatusFailed(status) || count == 0) return false;

  // Detour also reports success for a partial corridor, so the last polygon decides: if it is not
  // the end polygon, the target was out of reach or the corridor was cut at kMaxPathPolygons.
  path.complete = polys[static_cast<std::size_t>(count - 1)] == endRef;
  glm::vec3 goal = end;
  if (!path.complete) {
    // Unreachable: the path ends at the point of the last polygon nearest to the asked-for end.
    query_->closestPointOnPoly(polys[static_cast<std::size_t>(count - 1)], raw(end), &goal.x, nullptr);
  }
  // A corridor of n polygons has n - 1 shared edges, each giving at most one turn, plus the start
  // and the goal: 251 corners for 250 polygons, which fits the 252 places.
  std::array<float, (kMaxPathPolygons + 2) * 3> corners;
  int cornerCount = 0;
  query_->findStraightPath(raw(start), raw(goal), polys.data(), count, corners.data(), nullptr, nullptr, &cornerCount,
                           kMaxPathPolygons + 2);
  for (int i = 0; i < cornerCount; ++i) path.corners.push_back(vec(&corners[static_cast<std::size_t>(i) * 3]));
  return !path.corners.empty();
}

float NavMesh::pathLength(glm::vec3 from, glm::vec3 to) const {
  NavPath path;
  // A partial path counts as none, so its shorter length cannot be mistaken for the distance to
  // the target.
  if (!findPath(from, to, path) || !path.complete) return -1.f;
  return path.length();
}

bool NavMesh::raycast(glm::vec3 from, glm::vec3 to, NavRaycastHit& hit) const {
  hit = NavRaycastHit{};
  if (!isBuilt()) return false;
  glm::vec3 start;
  const dtPolyRef startRef = nearestPolygon(from, snapExtents(), start);
  if (!startRef) return false;
  float t = 0.f;
  float normal[3] = {0.f, 0.f, 0.f};
  std::array<dtPolyRef, kMaxPathPolygons> polys;
  int count = 0;
  if (dtStatusFailed(query_->raycast(startRef, raw(start), raw(to), filter_.get(), &t, normal, polys.data(), &count,
                                     kMaxPathPolygons))) {
    return false;
  }
  const glm::vec2 flat(to.x - start.x, to.z - start.z);
  // Detour sets t to FLT_MAX when the ray meets no wall. The hit then still carries the end point
  // and the full horizontal length, although the result is false.
  if (t == FLT_MAX || t >= 1.f) {
    hit.position = to;
    hit.distance = glm::length(flat);
    return false;
  }
  // t is the fraction of the way from the snapped start, not from `from`. For a 10 m level line
  // and t = 0.4 the hit lies 4 m along; the distance leaves height out.
  hit.position = start + (to - start) * t;
  hit.normal = vec(normal);
  hit.distance = glm::length(flat) * t;
  return true;
}

}  // namespace asedio
