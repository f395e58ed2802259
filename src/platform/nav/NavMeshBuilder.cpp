// Recast's voxel pipeline, from the map's triangles to the data of a one-tile Detour mesh.
#include "platform/nav/NavMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <utility>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "platform/nav/NavFlags.h"

namespace asedio {

// The block comes from dtCreateNavMeshData, which uses dtAlloc, so dtFree is its matching release.
void NavTileData::Free::operator()(unsigned char* data) const { dtFree(data); }

namespace {

// A grid this big means a map far beyond the maps we ship, or a cell size far too small; either
// way the build would eat memory for seconds, so it is refused with a hint.
constexpr long long kMaxGridCells = 2000LL * 2000LL;

// Keeps Recast's error lines so a failed stage can say why.
class BuildContext : public rcContext {
 public:
  // The base class is switched on for logging, which doLog depends on; the stage timers are then
  // turned off.
  BuildContext() : rcContext(true) { enableTimer(false); }
  std::string errors;

 protected:
  void doLog(const rcLogCategory category, const char* msg, const int len) override {
    if (category != RC_LOG_ERROR) return;
    if (!errors.empty()) errors += "; ";
    errors.append(msg, static_cast<std::size_t>(len));
  }
};

// One deleter with an overload per Recast type, so RcPtr picks the matching free function from the
// pointer it holds.
struct RcFree {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RcPtr = std::unique_ptr<T, RcFree>;

// The empty result is the failure signal: callers test `bytes` for null, whether or not they
// passed an `error` string.
NavTileData fail(std::string* error, const std::string& message) {
  if (error) *error = "navigation mesh: " + message;
  return {};
}

std::string stageFailed(const char* stage, const BuildContext& ctx) {
  std::string m = std::string(stage) + " failed";
  if (!ctx.errors.empty()) m += " (" + ctx.errors + ")";
  return m;
}

// Empty when the settings can be built with; otherwise what to fix.
std::string checkSettings(const NavBuildSettings& s) {
  std::ostringstream out;
  // NaN fails every comparison, so !(v > 0) catches it together with zero and negatives; infinity
  // needs the isfinite test.
  auto positive = [&](const char* name, float v) {
    if (!(v > 0.f) || !std::isfinite(v)) out << name << " must be a positive number of metres (got " << v << "); ";
  };
  positive("agentRadius", s.agentRadius);
  positive("agentHeight", s.agentHeight);
  positive("cellSize", s.cellSize);
  positive("cellHeight", s.cellHeight);
  if (!(s.maxClimb >= 0.f) || !std::isfinite(s.maxClimb)) out << "maxClimb must be 0 or more metres (got " << s.maxClimb << "); ";
  for (auto [name, v] : {std::pair{"minRegionArea", s.minRegionArea}, std::pair{"mergeRegionArea", s.mergeRegionArea}}) {
    if (!(v >= 0.f) || !std::isfinite(v)) out << name << " must be 0 or more square metres (got " << v << "); ";
  }
  if (!(s.maxSlope >= 0.f && s.maxSlope < 90.f)) out << "maxSlope must be in degrees from 0 to below 90 (got " << s.maxSlope << "); ";
  std::string m = out.str();
  // Each complaint ends in "; ", so the last two characters are cut. All bad settings are gathered
  // into one message instead of stopping at the first.
  if (m.size() >= 2) m.resize(m.size() - 2);
  return m;
}

}  // namespace

NavTileData buildNavTile(const std::vector<NavSource>& sources, const NavBuildSettings& s, std::string* error) {
  // This has to come first: the code below divides by cellSize and cellHeight and relies on both
  // being positive and finite.
  if (std::string bad = checkSettings(s); !bad.empty()) return fail(error, bad);
  if (sources.empty()) return fail(error, "no geometry to build from (the source list is empty)");

  // ---- gather the triangles in world space ----
  std::vector<float> verts;
  std::vector<int> tris;
  for (std::size_t i = 0; i < sources.size(); ++i) {
    const NavSource& src = sources[i];
    if (!src.mesh) return fail(error, "source " + std::to_string(i) + " has no mesh");
    const Mesh& m = *src.mesh;
    const std::string where = "source " + std::to_string(i) + " (mesh '" + m.name + "')";
    if (m.indices.size() % 3 != 0) {
      return fail(error, where + " has " + std::to_string(m.indices.size()) + " indices, not a multiple of 3");
    }
    // Recast reads vertices by index without checking, so a bad index must be caught here or it
    // would read past the array.
    for (std::uint32_t idx : m.indices) {
      if (idx >= m.vertices.size()) {
        return fail(error, where + " uses vertex " + std::to_string(idx) + " of only " +
                               std::to_string(m.vertices.size()));
      }
    }
    // Indices count from 0 within their own mesh, but all vertices share one list. If the first
    // source has 8 vertices, index 0 of the second becomes 8.
    const int base = static_cast<int>(verts.size() / 3);
    for (glm::vec3 v : m.vertices) {
      glm::vec3 w = glm::vec3(src.transform * glm::vec4(v, 1.f));
      if (!std::isfinite(w.x) || !std::isfinite(w.y) || !std::isfinite(w.z)) {
        return fail(error, where + " has a vertex that is not finite once placed");
      }
      verts.insert(verts.end(), {w.x, w.y, w.z});
    }
    // A mirroring matrix turns every triangle over; Recast judges "up" by winding.
    const bool mirrored = glm::determinant(glm::mat3(src.transform)) < 0.f;
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
      int a = base + static_cast<int>(m.indices[t]);
      int b = base + static_cast<int>(m.indices[t + 1]);
      int c = base + static_cast<int>(m.indices[t + 2]);
      if (mirrored) std::swap(b, c);
      tris.insert(tris.end(), {a, b, c});
    }
  }
  const int nv = static_cast<int>(verts.size() / 3);
  const int nt = static_cast<int>(tris.size() / 3);
  // Reached when sources exist but their meshes have no indices.
  if (nt == 0) return fail(error, "the sources hold no triangles");

  // ---- configuration in voxels ----
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.maxSlope;
  // Rounding goes against the agent so that voxels never promise more room than there is: height
  // and radius round up, climb rounds down. With 0.25 m cell height, 1.8 m of height is 7.2 and
  // becomes 8, and a climb of 0.4 m is 1.6 and becomes 1.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  cfg.walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  // Twelve metres expressed in cells, the unit Recast wants here: 48 at a cell size of 0.25.
  cfg.maxEdgeLen = static_cast<int>(12.f / s.cellSize);
  cfg.maxSimplificationError = 1.3f;
  // Recast counts region areas in cells.
  const float cellArea = s.cellSize * s.cellSize;
  // The cap keeps a huge area within int range. At a cell size of 0.25 a cell covers 0.0625 square
  // metres, so 2 square metres become 32 cells.
  auto cells = [&](float area) { return static_cast<int>(std::lround(std::min(area / cellArea, 1e9f))); };
  cfg.minRegionArea = cells(s.minRegionArea);
  cfg.mergeRegionArea = cells(s.mergeRegionArea);
  cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  // Unlike the voxel counts above, the two detail settings are in metres: samples six cells apart,
  // and a height error of at most one cell height aimed for.
  cfg.detailSampleDist = s.cellSize * 6.f;
  cfg.detailSampleMaxError = s.cellHeight;
  rcCalcBounds(verts.data(), nv, cfg.bmin, cfg.bmax);
  // Voxel rows on whole multiples of the cell height, a hair above: a floor modelled at a round
  // height (0, 0.5, 2 m) then tops its voxel exactly, instead of rounding up a whole cell.
  cfg.bmin[1] = std::floor(cfg.bmin[1] / cfg.ch) * cfg.ch + cfg.ch * 1e-3f;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  if (cfg.width < 1 || cfg.height < 1) {
    return fail(error, "no walkable surface found (the geometry is flat in a horizontal direction: walls only)");
  }
  // Widened before multiplying so that a huge grid cannot overflow int and slip under the limit. A
  // 700 m square at 0.25 m cells is 2800 x 2800, or 7.84 million cells, and is refused before the
  // grid is allocated.
  if (static_cast<long long>(cfg.width) * cfg.height > kMaxGridCells) {
    std::ostringstream m;
    m << "the geometry spans " << (cfg.bmax[0] - cfg.bmin[0]) << " x " << (cfg.bmax[2] - cfg.bmin[2])
      << " m, a grid of " << cfg.width << " x " << cfg.height << " cells at cellSize " << s.cellSize
      << "; raise cellSize or leave far-away geometry out";
    return fail(error, m.str());
  }

  BuildContext ctx;

  // ---- voxelise ----
  RcPtr<rcHeightfield> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    return fail(error, stageFailed("allocating the height field", ctx));
  }
  // Triangles start as not walkable, and the marking step raises just those that face up within
  // the slope limit. The rest are still rasterised, so walls and steep faces block the space they
  // fill.
  std::vector<unsigned char> areas(static_cast<std::size_t>(nt), RC_NULL_AREA);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nv, tris.data(), nt, areas.data());
  if (!rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), areas.data(), nt, *solid, cfg.walkableClimb)) {
    return fail(error, stageFailed("rasterising the triangles", ctx));
  }
  // Kerbs and steps below the climb height stay walkable; ledges and low ceilings do not.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  // Runs after the low-obstacle filter, which may turn spans walkable again; this one and the next
  // then take away spans beside a drop and spans without headroom.
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  // ---- regions ----
  RcPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
    return fail(error, stageFailed("compacting the height field", ctx));
  }
  // The compact field now holds what the later stages read, so the larger voxel grid is released
  // early to save memory.
  solid.reset();
  // Walkable ground is pulled back from walls and edges by the agent's radius, so path queries can
  // treat the agent as a point.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return fail(error, stageFailed("eroding by the agent radius", ctx));
  // Stays false if the setting matches none of the cases, which then ends as a failed partition.
  bool partitioned = false;
  switch (s.regions) {
    case NavBuildSettings::Regions::Watershed:
      // Watershed grows its regions from the distance field, so that must exist first; the other
      // two methods work without it.
      if (!rcBuildDistanceField(&ctx, *chf)) return fail(error, stageFailed("building the distance field", ctx));
      // The border size is 0 because a single tile has no neighbours to overlap with.
      partitioned = rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea);
      break;
    case NavBuildSettings::Regions::Monotone:
      partitioned = rcBuildRegionsMonotone(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea);
      break;
    case NavBuildSettings::Regions::Layers:
      // Layer regions do not merge small ones; they only drop islands.
      partitioned = rcBuildLayerRegions(&ctx, *chf, 0, cfg.minRegionArea);
      break;
  }
  if (!partitioned) return fail(error, stageFailed("partitioning into regions", ctx));

  // ---- polygons ----
  RcPtr<rcContourSet> cset(rcAllocContourSet());
  if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) {
    return fail(error, stageFailed("tracing contours", ctx));
  }
  // Tracing can succeed and still yield nothing, for example when erosion has removed every narrow
  // floor. That is a matter of settings or geometry, so it gets its own hint instead of a stage
  // failure.
  if (cset->nconts == 0) return fail(error, "no walkable surface found (check maxSlope, agentHeight and that floors face up)");
  RcPtr<rcPolyMesh> pmesh(rcAllocPolyMesh());
  if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) {
    return fail(error, stageFailed("building polygons", ctx));
  }
  if (pmesh->npolys == 0) return fail(error, "no walkable surface found (check maxSlope, agentHeight and that floors face up)");
  RcPtr<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
  // Samples heights from the compact field, which is why that field is released after this step
  // and not before.
  if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
    return fail(error, stageFailed("building the height detail", ctx));
  }
  chf.reset();
  cset.reset();

  for (int i = 0; i < pmesh->npolys; ++i) {
    // Recast leaves the flags to the caller. A polygon left at 0 would fail the query filter,
    // which asks for kNavFlagWalk.
    pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kNavFlagWalk : 0;
  }

  // ---- Detour tile ----
  dtNavMeshCreateParams params{};
  // These pointers are borrowed: pmesh and dmesh must stay alive until dtCreateNavMeshData has
  // copied them into its own block.
  params.verts = pmesh->verts;
  params.vertCount = pmesh->nverts;
  params.polys = pmesh->polys;
  params.polyAreas = pmesh->areas;
  params.polyFlags = pmesh->flags;
  params.polyCount = pmesh->npolys;
  params.nvp = pmesh->nvp;
  params.detailMeshes = dmesh->meshes;
  params.detailVerts = dmesh->verts;
  params.detailVertsCount = dmesh->nverts;
  params.detailTris = dmesh->tris;
  params.detailTriCount = dmesh->ntris;
  // Detour takes the agent's sizes in metres, so the settings go in here and not the voxel counts
  // from cfg.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.maxClimb;
  rcVcopy(params.bmin, pmesh->bmin);
  rcVcopy(params.bmax, pmesh->bmax);
  // Polygon vertices are stored as whole cell steps from bmin; Detour needs both cell sizes to
  // turn them back into metres.
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    return fail(error, "packing the Detour tile failed (" + std::to_string(pmesh->nverts) + " vertices, " +
                           std::to_string(pmesh->npolys) + " polygons; a single tile holds fewer than 65535 vertices)");
  }
  NavTileData out;
  // From here the block is owned by the result, which frees it unless a mesh takes it over. The
  // count is the one before any pruning.
  out.bytes.reset(data);
  out.size = size;
  out.polygonCount = pmesh->npolys;
  return out;
}

}  // namespace asedio
