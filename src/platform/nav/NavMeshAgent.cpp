// NavMeshAgent: the component side of a crowd agent; the navigation system does the walking.
#include "platform/nav/NavMeshAgent.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/nav/NavigationSystem.h"

namespace asedio {

// The system is looked up through the world on each call; no pointer to it is kept here.
NavigationSystem& NavMeshAgent::system() const { return world().system<NavigationSystem>(); }

void NavMeshAgent::onEnable() { system().enableAgent(*this); }

void NavMeshAgent::onDisable() { system().disableAgent(*this); }

bool NavMeshAgent::setDestination(glm::vec3 target) {
  // Refused before the system is asked, so an earlier destination stays as it was.
  if (!isActiveAndEnabled() || nav_.slot < 0) return false;
  return system().setDestination(*this, target);
}

glm::vec3 NavMeshAgent::destination() const { return nav_.hasPath ? nav_.destination : transform().position(); }

float NavMeshAgent::remainingDistance() const {
  if (nav_.slot < 0 || !nav_.hasPath) return 0.f;
  return system().remainingDistance(*this);
}

void NavMeshAgent::resetPath() {
  if (nav_.slot >= 0) system().resetPath(*this);
  // Cleared here as well, so an agent without a crowd slot also reports no path.
  nav_.hasPath = false;
  nav_.partial = false;
}

void NavMeshAgent::stop() {
  if (nav_.slot >= 0) {
    system().setStopped(*this, true);
  } else {
    // Without a slot there is nothing in the crowd to halt, so the flag alone records it for
    // isStopped().
    nav_.stopped = true;
  }
}

void NavMeshAgent::resume() {
  if (nav_.slot >= 0) {
    system().setStopped(*this, false);
  } else {
    nav_.stopped = false;
  }
}

glm::vec3 NavMeshAgent::velocity() const {
  if (nav_.slot < 0) return glm::vec3(0.f);
  return system().velocity(*this);
}

bool NavMeshAgent::warp(glm::vec3 position) {
  // Unlike setDestination, this does not ask for a slot: an enabled agent that is off the mesh can
  // still be handed to the system.
  if (!isActiveAndEnabled()) return false;
  return system().warp(*this, position);
}

bool NavMeshAgent::isOnNavMesh() const { return nav_.slot >= 0 && system().isOnNavMesh(*this); }

}  // namespace asedio
