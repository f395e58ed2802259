// The crowd's view of an agent, shared by the joining and the steering halves of the navigation system.
#pragma once

#include <DetourCrowd.h>
#include <glm/glm.hpp>

namespace asedio {

class NavMeshAgent;

// [speedCap: > 0 caps the speed while braking, < 0 holds the agent still, 0 leaves it]
dtCrowdAgentParams crowdParamsFor(const NavMeshAgent& agent, float speedCap);

inline glm::vec3 toVec3(const float* p) { return {p[0], p[1], p[2]}; }

}  // namespace asedio
