// Flood fill over the polygons' links from the seed points; whatever it does not reach is switched off.
#include "platform/nav/NavMeshPrune.h"

#include <sstream>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace asedio {

int keepReachablePolygons(dtNavMesh& mesh, const dtNavMeshQuery& query, const dtQueryFilter& filter,
                          const std::vector<glm::vec3>& seeds, glm::vec3 halfExtents, std::string* error) {
  // Detour's public getTile is the const overload, so the tile is read through a const reference;
  // flags are changed through `mesh`.
  const dtNavMesh& readOnly = mesh;
  std::vector<dtPolyRef> open;
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(query.findNearestPoly(&seeds[i].x, &halfExtents.x, &filter, &ref, nearest)) || !ref) {
      if (error) {
        std::ostringstream m;
        m << "navigation mesh: reachableFrom point " << i << " (" << seeds[i].x << ", " << seeds[i].y << ", "
          << seeds[i].z << ") is not near any walkable surface";
        *error = m.str();
      }
      // Seeds are all checked before any flag is touched, so a bad one leaves the mesh unchanged.
      return -1;
    }
    open.push_back(ref);
  }

  // One tile holds the whole map, so a polygon's index within it identifies it.
  const dtMeshTile* tile = readOnly.getTile(0);
  if (!tile || !tile->header) return 0;
  std::vector<char> reached(static_cast<std::size_t>(tile->header->polyCount), 0);
  while (!open.empty()) {
    const dtPolyRef ref = open.back();
    open.pop_back();
    const unsigned int index = readOnly.decodePolyIdPoly(ref);
    // Several neighbours can push the same polygon before it is popped; skipping repeats also ends
    // the loop on cyclic links.
    if (reached[index]) continue;
    reached[index] = 1;
    const dtPoly& poly = tile->polys[index];
    // Links form a list by index within the tile, one for each connection to a neighbour.
    for (unsigned int link = poly.firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
      const dtPolyRef next = tile->links[link].ref;
      if (next && !reached[readOnly.decodePolyIdPoly(next)]) open.push_back(next);
    }
  }
  const dtPolyRef base = readOnly.getPolyRefBase(tile);
  int kept = 0;
  for (std::size_t i = 0; i < reached.size(); ++i) {
    if (reached[i]) {
      ++kept;
    } else {
      // The polygon stays in the tile, but without flags it no longer passes the walk filter. Base
      // and index combine into its reference.
      mesh.setPolyFlags(base | static_cast<dtPolyRef>(i), 0);
    }
  }
  return kept;
}

}  // namespace asedio
