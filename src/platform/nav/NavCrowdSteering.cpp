// Steering agents through the crowd: destinations planned on request, stopping, arrival and
// braking, the remaining distance, and the per-frame advance that moves and turns the objects.
#include "platform/nav/NavigationSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathQueue.h>

#include "platform/core/SceneObject.h"
#include "platform/nav/NavCrowdParams.h"

namespace asedio {

namespace {

// An agent this close to its stopping point counts as there (the crowd only ever creeps up to it).
constexpr float kArrivalSlack = 0.05f;
// Pushed this far beyond its stopping distance, an agent that had arrived walks back.
constexpr float kResumeSlack = 0.3f;
// Braking never drops below this speed, so the stopping point is reached rather than approached forever.
constexpr float kMinBrakingSpeed = 0.25f;
// Below this speed the heading holds, so a standing agent does not spin on avoidance noise.
constexpr float kMinTurningSpeed = 0.1f;

constexpr int kMaxCorners = NavMesh::kMaxPathPolygons + 2;

// An agent touching one held nearer the goal, their goals this close, waits behind it.
constexpr float kSameGoal = 1.f;
// Agents closer than this share a point; one steps this far aside.
constexpr float kCoincident = 0.01f;
constexpr float kStepAside = 0.1f;

float wrapAngle(float radians) {
  constexpr float kPi = 3.14159265358979f;
  while (radians > kPi) radians -= 2.f * kPi;
  while (radians < -kPi) radians += 2.f * kPi;
  return radians;
}

}  // namespace

// ---------------------------------------------------------------- requests

bool NavigationSystem::setDestination(NavMeshAgent& agent, glm::vec3 target) {
  const int index = agent.nav_.slot;
  if (index < 0 || !crowd_) return false;
  dtCrowdAgent* ag = crowd_->getEditableAgent(index);
  if (!ag || !ag->active || ag->state != DT_CROWDAGENT_STATE_WALKING) return false;
  glm::vec3 end;
  const dtPolyRef endRef = mesh_->nearestPolygon(target, mesh_->snapExtents(), end);
  if (!endRef) return false;

  // The whole path at once, not the crowd's sliced search: the caller reads remainingDistance in
  // the same tick, and a half-planned path would report a distance that is not there.
  std::array<dtPolyRef, NavMesh::kMaxPathPolygons> path;
  int count = 0;
  const dtStatus status = mesh_->query()->findPath(ag->corridor.getFirstPoly(), endRef, ag->npos, &end.x,
                                                   &mesh_->filter(), path.data(), &count, NavMesh::kMaxPathPolygons);
  if (dtStatusFailed(status) || count == 0) return false;
  const dtPolyRef last = path[static_cast<std::size_t>(count - 1)];
  const bool partial = last != endRef;
  glm::vec3 goal = end;
  if (partial) mesh_->query()->closestPointOnPoly(last, &end.x, &goal.x, nullptr);

  ag->corridor.setCorridor(&goal.x, path.data(), count);
  ag->boundary.reset();
  ag->partial = partial;
  agent.nav_.hasPath = true;
  agent.nav_.partial = partial;
  agent.nav_.destination = end;
  Slot& slot = slots_[static_cast<std::size_t>(index)];
  slot.arrived = false;
  slot.queued = false;
  slot.speedCap = 0.f;
  slot.remainingValid = false;
  followCorridor(index);
  // Already within stopping distance (a zombie re-aiming at a player it stands next to): stay put.
  updateArrival(index, agent);
  return true;
}

void NavigationSystem::followCorridor(int index) {
  dtCrowdAgent* ag = crowd_->getEditableAgent(index);
  // The corridor already leads to the target; the crowd only follows it. The target polygon is
  // the corridor's last, so the crowd sees a finished path and never re-plans behind our back.
  ag->targetRef = ag->corridor.getLastPoly();
  dtVcopy(ag->targetPos, ag->corridor.getTarget());
  ag->targetPathqRef = DT_PATHQ_INVALID;
  ag->targetReplan = false;
  ag->targetReplanTime = 0.f;
  ag->targetState = DT_CROWDAGENT_TARGET_VALID;
}

void NavigationSystem::resetPath(NavMeshAgent& agent) {
  agent.nav_.hasPath = false;
  agent.nav_.partial = false;
  const int index = agent.nav_.slot;
  if (index < 0 || !crowd_) return;
  // Without a move target the crowd brakes the agent and shrinks its corridor to where it stands.
  crowd_->resetMoveTarget(index);
  Slot& slot = slots_[static_cast<std::size_t>(index)];
  slot.arrived = false;
  slot.queued = false;
  slot.speedCap = 0.f;
  slot.remainingValid = false;
}

void NavigationSystem::setStopped(NavMeshAgent& agent, bool stopped) {
  agent.nav_.stopped = stopped;
  const int index = agent.nav_.slot;
  if (index < 0 || !crowd_) return;
  syncParameters(index, agent);
  if (stopped) {
    // Halt at once; the held speed of 0 keeps it there with its path intact.
    dtCrowdAgent* ag = crowd_->getEditableAgent(index);
    dtVset(ag->vel, 0.f, 0.f, 0.f);
    dtVset(ag->nvel, 0.f, 0.f, 0.f);
    dtVset(ag->dvel, 0.f, 0.f, 0.f);
  }
}

bool NavigationSystem::warp(NavMeshAgent& agent, glm::vec3 position) {
  if (!crowd_) return false;
  glm::vec3 snapped;
  if (!mesh_->nearestPolygon(position, mesh_->snapExtents(), snapped)) return false;
  leave(agent);
  return join(agent, snapped);
}

// ---------------------------------------------------------------- reading

glm::vec3 NavigationSystem::velocity(const NavMeshAgent& agent) const {
  if (agent.nav_.slot < 0 || !crowd_) return glm::vec3(0.f);
  return toVec3(crowd_->getAgent(agent.nav_.slot)->vel);
}

bool NavigationSystem::isOnNavMesh(const NavMeshAgent& agent) const {
  if (agent.nav_.slot < 0 || !crowd_) return false;
  return crowd_->getAgent(agent.nav_.slot)->state == DT_CROWDAGENT_STATE_WALKING;
}

float NavigationSystem::remainingDistance(const NavMeshAgent& agent) {
  const int index = agent.nav_.slot;
  if (index < 0 || !crowd_ || !agent.nav_.hasPath) return 0.f;
  return measureRemaining(index);
}

float NavigationSystem::measureRemaining(int index) {
  Slot& slot = slots_[static_cast<std::size_t>(index)];
  if (slot.remainingValid) return slot.remaining;
  const dtCrowdAgent* ag = crowd_->getAgent(index);
  const dtPathCorridor& corridor = ag->corridor;
  std::array<float, kMaxCorners * 3> corners;
  int count = 0;
  mesh_->query()->findStraightPath(ag->npos, corridor.getTarget(), corridor.getPath(), corridor.getPathCount(),
                                   corners.data(), nullptr, nullptr, &count, kMaxCorners);
  float total = 0.f;
  glm::vec3 previous = toVec3(ag->npos);
  for (int i = 0; i < count; ++i) {
    const glm::vec3 corner = toVec3(&corners[static_cast<std::size_t>(i) * 3]);
    total += glm::distance(previous, corner);
    previous = corner;
  }
  slot.remaining = total;
  slot.remainingValid = true;
  return total;
}

// ---------------------------------------------------------------- the frame

void NavigationSystem::syncParameters(int index, const NavMeshAgent& agent) {
  const Slot& slot = slots_[static_cast<std::size_t>(index)];
  // A stopped or arrived agent keeps its move target (without one the crowd drops the corridor,
  // and with it the remaining distance) and is held by a top speed of 0 instead.
  const bool hold = agent.nav_.stopped || slot.arrived;
  const dtCrowdAgentParams want = crowdParamsFor(agent, hold ? -1.f : slot.speedCap);
  const dtCrowdAgentParams& have = crowd_->getAgent(index)->params;
  if (want.radius != have.radius || want.height != have.height || want.maxSpeed != have.maxSpeed ||
      want.maxAcceleration != have.maxAcceleration) {
    crowd_->updateAgentParameters(index, &want);
  }
}

void NavigationSystem::navigationStep(float dt) {
  if (!(dt > 0.f) || !crowd_ || crowdCount_ == 0) return;
  for (int i = 0, n = agentLimit(); i < n; ++i) {
    Slot& slot = slots_[static_cast<std::size_t>(i)];
    if (!slot.agent) {
      // An agent always leaves in its onDisable; a slot whose agent is gone is freed all the same.
      if (crowd_->getAgent(i)->active) {
        crowd_->removeAgent(i);
        slot = Slot{};
        --crowdCount_;
      }
      continue;
    }
    syncParameters(i, *slot.agent);
  }
  crowd_->update(dt, nullptr);
  partCoincident();
  for (int i = 0, n = agentLimit(); i < n; ++i) {
    Slot& slot = slots_[static_cast<std::size_t>(i)];
    slot.remainingValid = false;
    if (NavMeshAgent* agent = slot.agent.get()) afterUpdate(i, *agent, dt);
  }
}

void NavigationSystem::partCoincident() {
  // The crowd pushes overlapping agents apart along the line between them, or, when they share a
  // point, across the way they want to go; two that stand still on one point have neither and stay
  // one forever. One of them steps aside, the same way every run, and the crowd does the rest.
  for (int i = 0, n = agentLimit(); i < n; ++i) {
    dtCrowdAgent* ag = crowd_->getEditableAgent(i);
    if (!ag || !ag->active || ag->state != DT_CROWDAGENT_STATE_WALKING || ag->nneis == 0) continue;
    const dtCrowdNeighbour& nearest = ag->neis[0];
    if (nearest.idx < i || nearest.dist > kCoincident * kCoincident) continue;
    const float angle = 2.399963f * static_cast<float>(i);  // the golden angle: no two alike
    const float aside[3] = {ag->npos[0] + kStepAside * std::cos(angle), ag->npos[1],
                            ag->npos[2] + kStepAside * std::sin(angle)};
    ag->corridor.movePosition(aside, mesh_->query(), &mesh_->filter());
    dtVcopy(ag->npos, ag->corridor.getPos());
  }
}

bool NavigationSystem::heldUpBehind(int index) const {
  const dtCrowdAgent* ag = crowd_->getAgent(index);
  const float* goal = ag->corridor.getTarget();
  const float own = dtVdist2DSqr(ag->npos, goal);
  for (int j = 0; j < ag->nneis; ++j) {
    const int other = ag->neis[j].idx;
    if (!slots_[static_cast<std::size_t>(other)].arrived) continue;
    const dtCrowdAgent* nei = crowd_->getAgent(other);
    const float touch = ag->params.radius + nei->params.radius;
    if (dtVdist2DSqr(ag->npos, nei->npos) > touch * touch) continue;
    const float* neiGoal = nei->corridor.getTarget();
    if (dtVdist2DSqr(neiGoal, goal) > kSameGoal * kSameGoal) continue;
    // Nearer its own goal than this agent is to its own (the slot breaking a tie): one order for
    // all, so no two agents ever wait for each other, whatever their goals.
    const float ahead = dtVdist2DSqr(nei->npos, neiGoal);
    if (ahead < own || (ahead == own && other < index)) return true;
  }
  return false;
}

void NavigationSystem::updateArrival(int index, const NavMeshAgent& agent) {
  Slot& slot = slots_[static_cast<std::size_t>(index)];
  const dtCrowdAgent* ag = crowd_->getAgent(index);
  const float stopAt = std::max(agent.stoppingDistance, kArrivalSlack);
  const float straight = glm::distance(toVec3(ag->npos), toVec3(ag->corridor.getTarget()));
  if (slot.arrived && slot.queued) {
    // Walks on once the way is clear.
    if (heldUpBehind(index)) return;
    slot.arrived = false;
    slot.queued = false;
  } else if (slot.arrived) {
    if (straight > stopAt + kResumeSlack) slot.arrived = false;
    return;
  }
  // Behind the ones already there, an agent waits where it stands: pressing on, a horde would
  // squeeze itself into one heap around the goal.
  if (straight > stopAt && heldUpBehind(index)) {
    slot.arrived = true;
    slot.queued = true;
    slot.speedCap = 0.f;
    return;
  }
  // The path is never shorter than the straight line, so only agents that might be within
  // braking range pay for measuring it.
  const float accel = std::max(agent.acceleration, 0.01f);
  const float brakingRange = agent.speed * agent.speed / (2.f * accel);
  slot.speedCap = 0.f;
  if (straight > stopAt + brakingRange) return;
  const float left = measureRemaining(index);
  if (left <= stopAt) {
    slot.arrived = true;
  } else {
    slot.speedCap = std::max(kMinBrakingSpeed, std::sqrt(2.f * accel * (left - stopAt)));
  }
}

void NavigationSystem::afterUpdate(int index, NavMeshAgent& agent, float dt) {
  const dtCrowdAgent* ag = crowd_->getAgent(index);
  const glm::vec3 position = toVec3(ag->npos);
  const glm::vec3 velocity = toVec3(ag->vel);

  if (agent.nav_.hasPath && !agent.nav_.stopped) updateArrival(index, agent);

  if (agent.updatePosition) agent.transform().setPosition(position);
  if (agent.updateRotation) {
    const glm::vec2 flat(velocity.x, velocity.z);
    if (glm::length(flat) > kMinTurningSpeed) {
      const glm::vec3 forward = agent.transform().forward();
      const float have = std::atan2(forward.x, forward.z);
      const float want = std::atan2(flat.x, flat.y);
      const float maxTurn = glm::radians(std::max(agent.angularSpeed, 0.f)) * dt;
      const float turn = std::clamp(wrapAngle(want - have), -maxTurn, maxTurn);
      agent.transform().setRotation(glm::angleAxis(have + turn, glm::vec3(0.f, 1.f, 0.f)));
    }
  }
}

}  // namespace asedio
