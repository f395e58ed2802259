// The crowd's view of an agent: its size, speed and steering options.
#include "platform/nav/NavCrowdParams.h"

#include <algorithm>

#include "platform/nav/NavMeshAgent.h"

namespace asedio {

dtCrowdAgentParams crowdParamsFor(const NavMeshAgent& a, float speedCap) {
  dtCrowdAgentParams p{};
  p.radius = std::max(a.radius, 0.01f);
  p.height = std::max(a.height, 0.01f);
  p.maxAcceleration = std::max(a.acceleration, 0.f);
  p.maxSpeed = std::max(a.speed, 0.f);
  if (speedCap > 0.f) p.maxSpeed = std::min(p.maxSpeed, speedCap);
  if (speedCap < 0.f) p.maxSpeed = 0.f;
  // Neighbours within six radii are avoided and pushed off; farther ones would only crowd the six
  // the crowd keeps per agent.
  p.collisionQueryRange = p.radius * 6.f;
  p.pathOptimizationRange = p.radius * 30.f;
  // Strong enough to hold a horde pressing on a player apart, not so strong that it outweighs the walk.
  p.separationWeight = 6.f;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                  DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  p.obstacleAvoidanceType = 0;
  p.queryFilterType = 0;
  p.userData = nullptr;
  return p;
}

}  // namespace asedio
