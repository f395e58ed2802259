// Leaves out the islands of a navigation mesh that no agent can walk to.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace asedio {

// Clears the flags of every polygon not connected to a polygon near one of `seeds` (within
// `halfExtents`), so no query or agent uses it. Returns the number of polygons kept, or -1 when a
// seed is not near the mesh (`error` names it).
int keepReachablePolygons(dtNavMesh& mesh, const dtNavMeshQuery& query, const dtQueryFilter& filter,
                          const std::vector<glm::vec3>& seeds, glm::vec3 halfExtents, std::string* error);

}  // namespace asedio
