// Ray casts against the physics world: nearest hit, or every hit sorted by distance.
#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsCategories.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SceneryRayBroadphase.h"

namespace asedio {

using bulletmath::toBt;
using bulletmath::toGlm;

namespace {
// An endless ray stops here: far beyond any map, near enough for float hit distances to hold
// millimetres.
constexpr float kFarRay = 10000.f;
}  // namespace

// Skips triggers and masked-out layers; keeps the nearest hit, or every hit.
struct PhysicsRayCallback : btCollisionWorld::RayResultCallback {
  std::uint32_t mask = PhysicsWorld::kAllLayers;
  btVector3 from, to;
  float length = 0.f;
  RaycastHit* closest = nullptr;
  // Chooses the mode: when set, hits are collected here and closest is not used; when null,
  // closest must point at a hit to fill.
  std::vector<RaycastHit>* all = nullptr;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    int group = proxy->m_collisionFilterGroup;
    // Triggers drop out by group alone, before the user pointer is read.
    if (group == 0 || physicscat::isTriggerCategory(group)) return false;
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object->getUserIndex() == physicscat::kOwnerCollider) {
      return physicscat::layerInMask(mask, static_cast<const Collider*>(object->getUserPointer())->object().layer());
    }
    if (object->getUserIndex() != physicscat::kOwnerBody) return false;
    // A body's colliders may sit on different layers: skip the body when none is in the mask,
    // and sort out the others per child below.
    const btCollisionShape* shape = object->getCollisionShape();
    // A body's shape need not be a compound; its user pointer then names the one collider
    // directly.
    if (!shape->isCompound()) {
      const auto* only = static_cast<const Collider*>(shape->getUserPointer());
      return only && physicscat::layerInMask(mask, only->object().layer());
    }
    auto* compound = static_cast<const btCompoundShape*>(shape);
    for (int i = 0; i < compound->getNumChildShapes(); ++i) {
      auto* c = static_cast<const Collider*>(compound->getChildShape(i)->getUserPointer());
      if (physicscat::layerInMask(mask, c->object().layer())) return true;
    }
    return false;
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    // For a compound, Bullet passes the child's index in the triangle field; for a triangle mesh
    // it is the triangle itself. -1 means no part was named.
    int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = PhysicsWorld::colliderOf(result.m_collisionObject, child);
    // needsCollision lets a whole compound through when one child matches, so the child actually
    // hit is checked again. Returning the fraction unchanged ignores the hit without shortening
    // the ray.
    if (!c || c->isTrigger() || !physicscat::layerInMask(mask, c->object().layer())) return m_closestHitFraction;
    if (!all && result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    btVector3 n = normalInWorldSpace ? result.m_hitNormalLocal
                                     : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    RaycastHit hit;
    hit.collider = c;
    hit.rigidbody = c->attachedRigidbody();
    // The fraction runs over the whole cast, so 0.25 of a 40 m reach is 10 m.
    hit.distance = result.m_hitFraction * length;
    hit.point = toGlm(from.lerp(to, result.m_hitFraction));
    glm::vec3 normal = toGlm(n);
    float nl = glm::length(normal);
    hit.normal = nl > 0.f ? normal / nl : glm::vec3(0.f);
    // hasHit() tests this field, so castRay would report a miss without it, in both modes.
    m_collisionObject = result.m_collisionObject;
    if (all) {
      all->push_back(hit);
      // The fraction stays at its starting value, so Bullet goes on to report the hits farther
      // along.
      return m_closestHitFraction;
    }
    *closest = hit;
    // Shortening the ray lets Bullet skip whatever lies beyond this hit.
    m_closestHitFraction = result.m_hitFraction;
    return result.m_hitFraction;
  }
};

std::uint32_t PhysicsWorld::bodyLayers() {
  // The cached mask holds until it is marked stale or the world's layer-change count moves on.
  if (!bodyLayersStale_ && bodyLayersAtChange_ == world_.layerChanges()) return bodyLayers_;
  bodyLayers_ = 0;
  for (const Rigidbody* b : bodies_) {
    for (const Collider* c : b->colliders_) {
      // Colliders with their own collision object are not part of the body's shape, so they are
      // left out. Layers 3 and 5 give 8 | 32 = 40.
      if (!c->standalone_) bodyLayers_ |= physicscat::layerBit(c->object().layer());
    }
  }
  bodyLayersStale_ = false;
  bodyLayersAtChange_ = world_.layerChanges();
  return bodyLayers_;
}

// A false answer makes castRay search the fixed tree alone, so it must be given only when nothing
// in the moving tree can match; a needless true costs just time.
bool PhysicsWorld::movingTreeMayHold(std::uint32_t layerMask) {
  if (layerMask == kAllLayers || (bodyLayers() & layerMask) != 0) return true;
  // Of the rest, rays hit only scenery, and only scenery that came in or moved lately is there.
  for (const btBroadphaseProxy* proxy : static_cast<SceneryRayBroadphase&>(*broadphase_).sceneryInMovingTree()) {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object->getUserIndex() != physicscat::kOwnerCollider) return true;
    if (physicscat::layerInMask(layerMask, static_cast<const Collider*>(object->getUserPointer())->object().layer())) return true;
  }
  return false;
}

bool PhysicsWorld::castRay(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t layerMask,
                           RaycastHit* closest, std::vector<RaycastHit>* all) {
  float dirLength = glm::length(direction);
  // The negated comparisons also turn away NaN, and a near-zero direction is refused before the
  // division below. An infinite maxDistance passes and is cut to kFarRay.
  if (!bulletmath::isFinite(origin) || !bulletmath::isFinite(direction) || !(dirLength > 1e-12f) ||
      std::isnan(maxDistance) || !(maxDistance > 0.f) || layerMask == 0) {
    return false;
  }
  // Must come before movingTreeMayHold: syncing can move scenery and settle pending colliders,
  // which changes what that test sees.
  syncForQuery(layerMask);
  float reach = std::min(maxDistance, kFarRay);
  PhysicsRayCallback callback;
  callback.mask = layerMask;
  callback.from = toBt(origin);
  // Dividing by the length makes reach a true distance: direction (0, 0, 2) with reach 10 ends 10
  // units along z, not 20.
  callback.to = toBt(origin + direction / dirLength * reach);
  callback.length = reach;
  callback.closest = closest;
  callback.all = all;
  auto& broadphase = static_cast<SceneryRayBroadphase&>(*broadphase_);
  broadphase.setFixedTreeOnly(!movingTreeMayHold(layerMask));
  dynamics_->rayTest(callback.from, callback.to, callback);
  // The flag lives on the shared broadphase, so it is cleared before anything else uses it.
  broadphase.setFixedTreeOnly(false);
  return callback.hasHit();
}

bool PhysicsWorld::raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance,
                           std::uint32_t layerMask) {
  // A local result keeps the caller's hit untouched on a miss.
  RaycastHit found;
  if (!castRay(origin, direction, maxDistance, layerMask, &found, nullptr)) return false;
  hit = found;
  return true;
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                 std::uint32_t layerMask) {
  std::vector<RaycastHit> hits;
  raycastAll(origin, direction, hits, maxDistance, layerMask);
  return hits;
}

int PhysicsWorld::raycastAll(glm::vec3 origin, glm::vec3 direction, std::vector<RaycastHit>& hits, float maxDistance,
                             std::uint32_t layerMask) {
  // Cleared before the cast, so refused input or a miss gives an empty list and 0 rather than old
  // hits.
  hits.clear();
  castRay(origin, direction, maxDistance, layerMask, nullptr, &hits);
  // Hits arrive in the order Bullet walks its trees, not by distance; equal distances keep that
  // order.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return static_cast<int>(hits.size());
}

}  // namespace asedio
