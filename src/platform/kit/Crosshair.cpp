// Crosshair: finding a visible head near the view's centre and easing the view onto it.
#include "platform/kit/Crosshair.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Layers.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/kit/FirstPersonController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"

namespace asedio {

namespace {

// The turn in (-180, 180] that takes `from` to `to`.
float shortestTurn(float from, float to) {
  float d = std::fmod(to - from, 360.f);
  if (d > 180.f) d -= 360.f;
  if (d <= -180.f) d += 360.f;
  return d;
}

}  // namespace

void Crosshair::findController() {
  if (controller) return;
  controller = getComponentInParent<FirstPersonController>();
  if (!controller) controller = world().findFirst<FirstPersonController>();
}

void Crosshair::onCreate() { findController(); }
void Crosshair::onStart() { findController(); }

Collider* Crosshair::findTarget(glm::vec3 eye, glm::vec3 forward) {
  World& w = world();
  const int headLayer = w.layers().layerFromName(targetLayer);
  if (headLayer < 0) return nullptr;
  const std::uint32_t blockers = w.layers().mask({blockingLayer});
  PhysicsWorld& physics = w.system<PhysicsWorld>();
  const float minCos = std::cos(glm::radians(assistAngle));

  // Every head in the cone first, then sight lines nearest the centre first: the first clear one
  // wins, so a crowd in view costs one or two rays rather than one a head.
  candidates_.clear();
  for (Collider* c : physics.colliders()) {
    if (c->object().layer() != headLayer || !c->inPhysicsWorld() || c->isTrigger()) continue;
    const glm::vec3 toHead = c->worldCenter() - eye;
    const float distance = glm::length(toHead);
    if (distance < 1e-4f || distance > assistRange) continue;
    const float cosine = glm::dot(toHead / distance, forward);
    if (cosine < minCos) continue;
    candidates_.push_back({c, toHead, distance, cosine, static_cast<int>(candidates_.size())});
  }
  // Of heads exactly as near the centre, the one registered first wins, frame after frame.
  std::sort(candidates_.begin(), candidates_.end(), [](const Candidate& a, const Candidate& b) {
    return a.cosine != b.cosine ? a.cosine > b.cosine : a.order < b.order;
  });
  for (const Candidate& candidate : candidates_) {
    RaycastHit wall;
    if (blockers != 0 && physics.raycast(eye, candidate.toHead, wall, candidate.distance, blockers)) continue;
    return candidate.collider;
  }
  return nullptr;
}

void Crosshair::easeTowards(glm::vec3 eye, glm::vec3 point) {
  const glm::vec3 d = glm::normalize(point - eye);
  const float wantYaw = glm::degrees(std::atan2(d.x, d.z));
  const float wantPitch = glm::degrees(std::asin(std::clamp(d.y, -1.f, 1.f)));
  const float step = assistTurnRate * time().deltaTime();
  LookTurn turn;
  turn.yawDegrees = std::clamp(shortestTurn(controller->yaw(), wantYaw), -step, step);
  turn.pitchDegrees = std::clamp(wantPitch - controller->pitch(), -step, step);
  controller->turnView(turn);
}

void Crosshair::onFrame() {
  target_.reset();
  shown_ = visible && controller && !controller->isDead() && time().timeScale() > 0.f;
  if (!controller) return;
  const SceneObject* camera = controller->cameraObject ? controller->cameraObject.get() : &controller->object();
  const glm::vec3 eye = camera->transform().position();
  const glm::vec3 forward = glm::normalize(camera->transform().forward());
  target_ = findTarget(eye, forward);
  if (assistedTargeting && target_) easeTowards(eye, target_->worldCenter());
}

}  // namespace asedio
