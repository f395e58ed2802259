// Collider basics: joining and leaving the physics world, the trigger flag and the centre.
#include "platform/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"

namespace asedio {

Collider::Collider() = default;

// The live state is left at its defaults, so the copy starts with a null physics_ and no shape,
// whatever the source was doing.
Collider::Collider(const Collider& other) : Component(other), isTrigger_(other.isTrigger_), center_(other.center_) {}

// Subclass members are already gone when this runs, so a subclass whose shape points into its own
// data has to leave in its own destructor.
Collider::~Collider() { leavePhysicsWorld(); }

void Collider::leavePhysicsWorld() {
  if (physics_) physics_->removeCollider(*this, false);
}

void Collider::onEnable() { world().system<PhysicsWorld>().addCollider(*this); }

void Collider::onDisable() {
  if (physics_) physics_->removeCollider(*this);
}

void Collider::setTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  shapeChanged();
}

void Collider::setCenter(glm::vec3 center) {
  if (!bulletmath::isFinite(center)) {
    log().error("Collider '" + object().name + "': the centre must be a finite point; kept the old one");
    return;
  }
  center_ = center;
  shapeChanged();
}

void Collider::shapeChanged() {
  // Outside the physics world there is no live shape to rebuild; the new settings wait in the
  // fields until onEnable().
  if (physics_) physics_->refreshCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  // While the collider is pending, body_ may not be settled yet, so this getter can trigger the
  // resolving work itself.
  if (physics_ && pending_) physics_->resolvePending();
  return body_;
}

glm::vec3 Collider::worldCenter() const {
  const Transform& t = transform();
  // A zero centre maps to the object's position anyway, so the transform is skipped. Colliders
  // that don't use a centre ignore center_ even when it was set.
  if (!usesCenter() || center_ == glm::vec3(0.f)) return t.position();
  return t.transformPoint(center_);
}

}  // namespace asedio
