// One physics step: transforms into Bullet, the Bullet step, dynamic bodies back into transforms,
// then the trigger and collision reports worked out from Bullet's contact manifolds.
#include <algorithm>
#include <cassert>
#include <tuple>

#include <btBulletDynamicsCommon.h>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CrowdAwareWorld.h"
#include "platform/physics/PhysicsCategories.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace asedio {

using bulletmath::toBt;
using bulletmath::toGlm;

namespace {

// A manifold point counts as touching within 5 mm: Bullet keeps points a little apart as well,
// and resting contacts hover around zero.
constexpr float kTouchDistance = 0.005f;

auto pairKey(const auto& p) { return std::tie(p.serialA, p.serialB, p.trigger); }

// The broadphase boxes, as this step's collision detection left them.
bool boundsOverlap(const btCollisionObject& a, const btCollisionObject& b) {
  const btBroadphaseProxy* pa = a.getBroadphaseHandle();
  const btBroadphaseProxy* pb = b.getBroadphaseHandle();
  if (!pa || !pb) return true;
  return TestAabbAgainstAabb2(pa->m_aabbMin, pa->m_aabbMax, pb->m_aabbMin, pb->m_aabbMax);
}

}  // namespace

// ---------------------------------------------------------------- poses

PhysicsWorld::SyncStamp PhysicsWorld::stampNow() const {
  const Time& t = world_.time();
  return {t.frameCount(), t.timeAsDouble(), t.inPhysicsStep()};
}

void PhysicsWorld::refreshBodyBounds(btRigidBody& body) {
  static_cast<CrowdAwareWorld&>(*dynamics_).refreshBounds(body);
}

void PhysicsWorld::syncBody(Rigidbody& b) {
  btRigidBody* rb = b.body_.get();
  if (int layer = b.object().layer(); layer != rb->getUserIndex2()) rb->setUserIndex2(layer);
  const Transform& t = b.transform();
  glm::vec3 p = t.position();
  glm::quat q = t.rotation();
  if (p == b.syncedPosition_ && q == b.syncedRotation_) return;
  btTransform pose = toBt(p, q);
  rb->setWorldTransform(pose);
  if (!b.isKinematic_) {
    // Game code moved a dynamic body: a teleport, velocity kept.
    rb->setInterpolationWorldTransform(pose);
    rb->activate(true);
  }
  // A kinematic body keeps last step's pose as its interpolation pose, so Bullet sweeps it from
  // there and gives it the velocity that pushes dynamic bodies.
  refreshBodyBounds(*rb);
  b.syncedPosition_ = p;
  b.syncedRotation_ = q;
}

void PhysicsWorld::syncStandalone(Collider& c) {
  glm::vec3 p = c.worldCenter();
  glm::quat q = c.transform().rotation();
  btCollisionObject* object = c.standalone_.get();
  if (int layer = c.object().layer(); layer != c.syncedLayer_) {
    object->setUserIndex2(layer);
    c.syncedLayer_ = layer;
  }
  if (p == c.syncedPosition_ && q == c.syncedRotation_) return;
  if (c.staticSolid_) wakeBodiesAround(*object);
  btTransform pose = toBt(p, q);
  object->setWorldTransform(pose);
  object->setInterpolationWorldTransform(pose);
  static_cast<CrowdAwareWorld&>(*dynamics_).refreshBounds(*object);
  if (c.staticSolid_) wakeBodiesAround(*object);
  c.syncedPosition_ = p;
  c.syncedRotation_ = q;
}

void PhysicsWorld::syncPoses() {
  resolvePending();
  for (Rigidbody* b : bodies_) syncBody(*b);
  for (Collider* c : standalones_) syncStandalone(*c);
}

void PhysicsWorld::syncTransforms() {
  syncPoses();
  if (aabbsStale_) {
    // Only the step's own moves are stale: the dynamic bodies it integrated (those game code moved
    // since were just refreshed, to the same box). Everything else stands where syncPoses put it,
    // and Bullet's own pass over every awake object comes again at the next step.
    for (Rigidbody* b : bodies_) {
      btRigidBody* rb = b->body_.get();
      if (!b->isKinematic_ && rb->isActive()) refreshBodyBounds(*rb);
    }
    aabbsStale_ = false;
  }
  lastSync_ = stampNow();
}

void PhysicsWorld::syncForQuery(std::uint32_t layerMask) {
  if (observers_ > 0) return;
  const SyncStamp now = stampNow();
  if (!aabbsStale_ && pending_.empty() && now == lastSync_) return;
  if (layerMask == kAllLayers) {
    syncTransforms();
    return;
  }
  resolvePending();
  if (now == lastPartialSync_ && layerMask == lastPartialMask_) return;
  // Only what this ray can hit: a sight line against the scenery leaves a horde that the crowd
  // walked since the step for the step to bring in.
  if ((bodyLayers() & layerMask) != 0) {
    for (Rigidbody* b : bodies_) {
      const bool seen = std::any_of(b->colliders_.begin(), b->colliders_.end(), [layerMask](const Collider* c) {
        return !c->standalone_ && physicscat::layerInMask(layerMask, c->object().layer());
      });
      if (!seen) continue;
      syncBody(*b);
      btRigidBody* rb = b->body_.get();
      if (aabbsStale_ && !b->isKinematic_ && rb->isActive()) refreshBodyBounds(*rb);
    }
  }
  for (Collider* c : standalones_) {
    if (!c->isTrigger_ && physicscat::layerInMask(layerMask, c->object().layer())) syncStandalone(*c);
  }
  lastPartialSync_ = now;
  lastPartialMask_ = layerMask;
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::physicsStep(float dt) {
  assert(dt > 0.f && "physics step must be positive");
  syncPoses();
  for (Rigidbody* b : bodies_) {
    btRigidBody* rb = b->body_.get();
    if (!b->isKinematic_ && rb->isActive()) {
      // Drag as designers tune it: each step scales the velocity by (1 - drag * dt).
      if (b->drag_ > 0.f) rb->setLinearVelocity(rb->getLinearVelocity() * std::max(0.f, 1.f - b->drag_ * dt));
      if (b->angularDrag_ > 0.f) {
        rb->setAngularVelocity(rb->getAngularVelocity() * std::max(0.f, 1.f - b->angularDrag_ * dt));
      }
    }
    b->preStepVelocity_ = toGlm(rb->getLinearVelocity());
  }

  // maxSubSteps 0: exactly one step of dt, no fixed-step accumulator and no interpolation.
  dynamics_->stepSimulation(dt, 0, dt);

  for (Rigidbody* b : bodies_) {
    if (b->isKinematic_) {
      // The sweep velocity Bullet derived this step is what others felt.
      b->preStepVelocity_ = toGlm(b->body_->getLinearVelocity());
      continue;
    }
    const btTransform& pose = b->body_->getWorldTransform();
    Transform& t = b->transform();
    t.setPositionAndRotation(toGlm(pose.getOrigin()), toGlm(pose.getRotation()));
    // Read back what the transform holds, so the next sync sees no teleport.
    b->syncedPosition_ = t.position();
    b->syncedRotation_ = t.rotation();
  }
  aabbsStale_ = true;
  lastSync_ = stampNow();

  gatherPairs();
  buildEvents();
  dispatchEvents();
}

// ---------------------------------------------------------------- reports

bool PhysicsWorld::pairAllowed(const Collider& a, const Collider& b, bool& trigger) const {
  if (!a.body_ && !b.body_) return false;
  if (a.body_ == b.body_) return false;
  trigger = a.isTrigger_ || b.isTrigger_;
  if (!trigger) {
    bool aDynamic = a.body_ && !a.body_->isKinematic_;
    bool bDynamic = b.body_ && !b.body_->isKinematic_;
    if (!aDynamic && !bDynamic) return false;
  }
  return matrixAllOn_ || layersCollide(a.object().layer(), b.object().layer());
}

void PhysicsWorld::gatherPairs() {
  current_.clear();
  const int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    if (points == 0) continue;
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    // Bullet's box-box manifolds keep a point for a step after the boxes part, where a compound
    // drops its child's manifold as soon as the boxes' bounds part: bounds decide for both.
    if (!boundsOverlap(*o0, *o1)) continue;
    const Collider* previous0 = nullptr;
    const Collider* previous1 = nullptr;
    for (int j = 0; j < points; ++j) {
      const btManifoldPoint& point = m->getContactPoint(j);
      if (point.getDistance() > kTouchDistance) continue;
      // For a body, the point's index names the compound child, that is the collider.
      Collider* c0 = colliderOf(o0, point.m_index0);
      Collider* c1 = colliderOf(o1, point.m_index1);
      if (!c0 || !c1 || c0 == c1 || (c0 == previous0 && c1 == previous1)) continue;
      previous0 = c0;
      previous1 = c1;
      bool trigger = false;
      if (!pairAllowed(*c0, *c1, trigger)) continue;
      Pair p;
      bool swapped = c1->serial_ < c0->serial_;
      p.a = swapped ? c1 : c0;
      p.b = swapped ? c0 : c1;
      p.serialA = p.a->serial_;
      p.serialB = p.b->serial_;
      p.trigger = trigger;
      p.manifold = m;
      p.aIsBody0 = !swapped;
      current_.push_back(p);
    }
  }
  std::sort(current_.begin(), current_.end(), [](const Pair& x, const Pair& y) { return pairKey(x) < pairKey(y); });
  current_.erase(std::unique(current_.begin(), current_.end(),
                             [](const Pair& x, const Pair& y) { return pairKey(x) == pairKey(y); }),
                 current_.end());
}

void PhysicsWorld::fillCollision(const Pair& pair, Collision& out) const {
  out.collider = pair.b;
  out.rigidbody = pair.b->body_;
  out.thisCollider = pair.a;
  glm::vec3 va = pair.a->body_ ? pair.a->body_->preStepVelocity_ : glm::vec3(0.f);
  glm::vec3 vb = pair.b->body_ ? pair.b->body_->preStepVelocity_ : glm::vec3(0.f);
  out.relativeVelocity = va - vb;
  out.contactCount = 0;
  const btPersistentManifold* m = pair.manifold;
  for (int k = 0; k < m->getNumContacts() && out.contactCount < Collision::kMaxContacts; ++k) {
    const btManifoldPoint& point = m->getContactPoint(k);
    if (point.getDistance() > kTouchDistance) continue;
    ContactPoint& contact = out.contacts[static_cast<std::size_t>(out.contactCount++)];
    contact.point = toGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
    // Bullet's normal points from body 1 towards body 0.
    glm::vec3 n = toGlm(point.m_normalWorldOnB);
    contact.normal = pair.aIsBody0 ? n : -n;
    contact.separation = point.getDistance();
  }
}

void PhysicsWorld::buildEvents() {
  events_.clear();
  auto push = [&](EventKind kind, const Pair& p) {
    events_.push_back(Event{kind, p.a, p.b, p.serialA, p.serialB, Collision{}});
    return &events_.back();
  };
  std::size_t i = 0, j = 0;
  while (i < pairs_.size() || j < current_.size()) {
    bool takeOld = j == current_.size() || (i < pairs_.size() && pairKey(pairs_[i]) < pairKey(current_[j]));
    bool takeNew = !takeOld && (i == pairs_.size() || pairKey(current_[j]) < pairKey(pairs_[i]));
    if (takeOld) {
      const Pair& p = pairs_[i++];
      if (p.trigger) push(EventKind::TriggerExit, p);
    } else if (takeNew) {
      const Pair& p = current_[j++];
      if (p.trigger) {
        push(EventKind::TriggerEnter, p);
        push(EventKind::TriggerStay, p);
      } else {
        // Contacts are read now: a hook may remove a collider, and its manifolds with it.
        fillCollision(p, push(EventKind::CollisionEnter, p)->collision);
      }
    } else {
      Pair& p = current_[j++];
      p.heard = pairs_[i++].heard;
      if (p.trigger) push(EventKind::TriggerStay, p);
    }
  }
  pairs_.swap(current_);
  for (Pair& p : pairs_) {
    // Manifolds belong to this step only.
    p.manifold = nullptr;
  }
}

void PhysicsWorld::markHeard(const Event& e) {
  Pair probe;
  probe.serialA = e.serialA;
  probe.serialB = e.serialB;
  probe.trigger = e.kind != EventKind::CollisionEnter;
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), probe,
                             [](const Pair& x, const Pair& y) { return pairKey(x) < pairKey(y); });
  if (it != pairs_.end() && pairKey(*it) == pairKey(probe)) it->heard = true;
}

bool PhysicsWorld::alive(const Collider* c, std::uint64_t serial) const {
  // Collider memory outlives the physics step (the world frees at the end of the frame), so a
  // collider removed by an earlier hook can still be asked.
  return c->physics_ == this && c->serial_ == serial;
}

void PhysicsWorld::dispatchEvents() {
  dispatching_ = true;
  // Hooks may append removal exits, so the size is read on every round and events are copied.
  for (std::size_t k = 0; k < events_.size(); ++k) {
    const Event e = events_[k];
    if (e.removal) {
      notifyTrigger(e.a->object(), e.removedBodyObject, TriggerHook::Exit, *e.b);
      notifyTrigger(e.b->object(), bodyObjectOf(*e.b), TriggerHook::Exit, *e.a);
      continue;
    }
    // A report whose pair ended in an earlier hook is dropped; once begun, both sides hear it
    // (collider memory lasts the whole step even if a hook removes one).
    if (!alive(e.a, e.serialA) || !alive(e.b, e.serialB)) continue;
    if (e.kind == EventKind::TriggerEnter || e.kind == EventKind::CollisionEnter) markHeard(e);
    if (e.kind == EventKind::CollisionEnter) {
      notifyCollision(e.a->object(), bodyObjectOf(*e.a), e.collision);
      Collision mirrored = e.collision;
      mirrored.collider = e.a;
      mirrored.rigidbody = e.a->body_;
      mirrored.thisCollider = e.b;
      mirrored.relativeVelocity = -e.collision.relativeVelocity;
      for (int c = 0; c < mirrored.contactCount; ++c) mirrored.contacts[static_cast<std::size_t>(c)].normal *= -1.f;
      notifyCollision(e.b->object(), bodyObjectOf(*e.b), mirrored);
      continue;
    }
    TriggerHook hook = e.kind == EventKind::TriggerEnter  ? TriggerHook::Enter
                       : e.kind == EventKind::TriggerStay ? TriggerHook::Stay
                                                          : TriggerHook::Exit;
    notifyTrigger(e.a->object(), bodyObjectOf(*e.a), hook, *e.b);
    notifyTrigger(e.b->object(), bodyObjectOf(*e.b), hook, *e.a);
  }
  dispatching_ = false;
}

namespace {

template <class Fn>
void eachEnabledComponent(SceneObject& o, Fn&& fn) {
  if (o.isDestroyed() || !o.activeInHierarchy()) return;
  const auto& components = o.components();
  // A hook may add components; those wait for the next report.
  const std::size_t count = components.size();
  for (std::size_t i = 0; i < count && i < components.size(); ++i) {
    Component* c = components[i].get();
    if (c && c->isActiveAndEnabled()) fn(*c);
  }
}

}  // namespace

void PhysicsWorld::notifyTrigger(SceneObject& own, SceneObject* bodyObject, TriggerHook hook, Collider& other) {
  auto call = [&](Component& c) {
    switch (hook) {
      case TriggerHook::Enter: c.onTriggerEnter(other); break;
      case TriggerHook::Stay: c.onTriggerStay(other); break;
      case TriggerHook::Exit: c.onTriggerExit(other); break;
    }
  };
  eachEnabledComponent(own, call);
  if (bodyObject) eachEnabledComponent(*bodyObject, call);
}

void PhysicsWorld::notifyCollision(SceneObject& own, SceneObject* bodyObject, const Collision& collision) {
  auto call = [&](Component& c) { c.onCollisionEnter(collision); };
  eachEnabledComponent(own, call);
  if (bodyObject) eachEnabledComponent(*bodyObject, call);
}

}  // namespace asedio
