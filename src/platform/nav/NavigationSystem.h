// NavigationSystem: the world's navigation mesh and the DetourCrowd that walks every agent on it.
//
// The map loader builds the mesh when a map loads (build), from the map's walkable geometry.
// With a data folder the built tile is kept there (NavTileCache.h) and loaded instead of built
// again while the geometry and the build settings stay the same.
// Enabled NavMeshAgents join the crowd at once when a mesh exists, or as soon as one is built;
// a rebuild puts every agent back at its object's position on the new mesh. Each frame,
// navigationStep advances the crowd by the scaled frame delta (nothing moves at time scale 0) and
// writes the agents' positions and headings into their objects. The system never plans paths on
// its own: agents re-plan only when their owner sets a destination.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/WorldSystem.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"

class dtCrowd;

namespace asedio {

class World;

class NavigationSystem : public WorldSystem {
 public:
  // Agents in the crowd at once until the scene sets its own limit (the wave director sets one
  // from its largest wave). One more is refused and stays off the mesh; the first refusal under a
  // limit is logged, the rest are counted.
  static constexpr int kDefaultAgentLimit = 128;
  static constexpr int kMaxAgentLimit = 4096;

  explicit NavigationSystem(World& world);
  ~NavigationSystem() override;
  NavigationSystem(const NavigationSystem&) = delete;
  NavigationSystem& operator=(const NavigationSystem&) = delete;

  // Builds the mesh and (re)seats every enabled agent on it. On failure the previous mesh and its
  // agents stay as they were and `error` (when given) says what was wrong.
  bool build(const std::vector<NavSource>& sources, const NavBuildSettings& settings = {},
             std::string* error = nullptr);
  // Drops the mesh; agents stay enabled, off the mesh, and rejoin when a mesh is built again.
  void clear();
  bool isBuilt() const { return mesh_->isBuilt(); }
  // The last build took its tile from the data folder, where the build before stored it.
  bool lastBuildFromCache() const { return lastFromCache_; }
  const NavMesh& navMesh() const { return *mesh_; }

  bool samplePosition(glm::vec3 point, float maxDistance, glm::vec3& onMesh) const {
    return mesh_->samplePosition(point, maxDistance, onMesh);
  }
  bool findPath(glm::vec3 from, glm::vec3 to, NavPath& path) const { return mesh_->findPath(from, to, path); }
  float pathLength(glm::vec3 from, glm::vec3 to) const { return mesh_->pathLength(from, to); }
  bool raycast(glm::vec3 from, glm::vec3 to, NavRaycastHit& hit) const { return mesh_->raycast(from, to, hit); }

  int agentLimit() const { return static_cast<int>(slots_.size()); }
  // [limit: 1..kMaxAgentLimit] A limit below the agents already in the crowd is refused (logged).
  // With a mesh built the crowd is set up afresh and every enabled agent rejoins where it stands.
  bool setAgentLimit(int limit);
  // Agents refused for want of room since the limit was last set.
  int refusedAgentCount() const { return refused_; }

  // Agents in the crowd now (enabled and on the mesh).
  int agentCount() const { return crowdCount_; }
  // Enabled agents, in the crowd or waiting for a mesh.
  int registeredCount() const { return static_cast<int>(registered_.size()); }

  // [dt: scaled frame delta, seconds; 0 while paused]
  void navigationStep(float dt) override;

 private:
  friend class NavMeshAgent;

  struct Slot {
    Ref<NavMeshAgent> agent;
    bool arrived = false;      // within stopping distance: held still until pushed away
    bool queued = false;       // held with `arrived`, behind one that stands at the same goal
    float speedCap = 0.f;      // braking towards the stopping distance; <= 0 means none
    float remaining = 0.f;     // cached remaining distance ...
    bool remainingValid = false;  // ... until the crowd moves or the path changes
  };
  struct FreeCrowd {
    void operator()(dtCrowd* c) const;
  };

  // ---- from NavMeshAgent ----
  void enableAgent(NavMeshAgent& agent);
  void disableAgent(NavMeshAgent& agent);
  bool setDestination(NavMeshAgent& agent, glm::vec3 target);
  float remainingDistance(const NavMeshAgent& agent);
  void resetPath(NavMeshAgent& agent);
  void setStopped(NavMeshAgent& agent, bool stopped);
  glm::vec3 velocity(const NavMeshAgent& agent) const;
  bool warp(NavMeshAgent& agent, glm::vec3 position);
  bool isOnNavMesh(const NavMeshAgent& agent) const;

  // The tile for these sources: the one kept in the data folder when it is there, else built
  // (and kept); empty with `error` set when the build fails.
  NavTileData tileFor(const std::vector<NavSource>& sources, const NavBuildSettings& settings, std::string& error);

  // ---- crowd bookkeeping ----
  bool createCrowd();
  void dropCrowd();
  // Puts the agent into the crowd at the point nearest `position`; false (logged) when impossible.
  bool join(NavMeshAgent& agent, glm::vec3 position);
  void leave(NavMeshAgent& agent);
  // Hands the crowd the corridor just planned as a finished move request.
  void followCorridor(int slot);
  void syncParameters(int slot, const NavMeshAgent& agent);
  float measureRemaining(int slot);
  // Arrival at the stopping distance, and the braking speed on the way to it.
  void updateArrival(int slot, const NavMeshAgent& agent);
  void afterUpdate(int slot, NavMeshAgent& agent, float dt);
  // Parts agents that stand on the very same point, which the crowd itself never does.
  void partCoincident();
  // Whether the agent touches one that is held nearer their common goal.
  bool heldUpBehind(int slot) const;

  World& world_;
  // Never null; replaced whole by a successful build. Declared before the crowd, which points into it.
  std::unique_ptr<NavMesh> mesh_;
  std::unique_ptr<dtCrowd, FreeCrowd> crowd_;
  std::vector<Slot> slots_;
  std::vector<Ref<NavMeshAgent>> registered_;
  int crowdCount_ = 0;
  int refused_ = 0;
  bool lastFromCache_ = false;
  bool cacheWarned_ = false;
};

}  // namespace asedio
