// Rigid body settings and motion: forces, explosions, velocities and moves, live or not yet live.
#include "platform/physics/Rigidbody.h"

#include <cmath>
#include <string>

#include <btBulletDynamicsCommon.h>

#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"

namespace asedio {

using bulletmath::isFinite;
using bulletmath::toBt;
using bulletmath::toGlm;

// Settings live in this component and are passed on to the physics world when the body is in one.
// Motion has two homes: Bullet's body while `body_` exists, and `velocity_`, `angularVelocity_`
// and `pendingForce_` before that, so the motion calls here branch on `body_`.
Rigidbody::Rigidbody() = default;

// Only settings are listed, so the live pointers and stored motion start at their defaults and the
// copy has to be enabled to join the world. A new setting must be added here by hand, or copies
// silently get its default.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass_(other.mass_),
      isKinematic_(other.isKinematic_),
      useGravity_(other.useGravity_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      detectCollisions_(other.detectCollisions_),
      constraints_(other.constraints_),
      passThroughGroup_(other.passThroughGroup_) {}

// Covers a body destroyed while still registered; the world would otherwise keep a pointer to it.
Rigidbody::~Rigidbody() {
  if (physics_) physics_->removeBody(*this);
}

void Rigidbody::onEnable() { world().system<PhysicsWorld>().addBody(*this); }

void Rigidbody::onDisable() {
  if (physics_) physics_->removeBody(*this);
}

// Returns true when the value was turned down, so setters leave at once with their field
// untouched. `what` also picks the wording: exactly "mass" gives "above 0", any other name "at
// least 0".
bool Rigidbody::refuse(bool ok, const char* what, float value) {
  if (ok) return false;
  log().error("Rigidbody '" + object().name + "': " + what + " " + std::to_string(value) +
              " refused; it must be a finite number " + (std::string(what) == "mass" ? "above 0" : "of at least 0") +
              ", the old value stays");
  return true;
}

bool Rigidbody::setMass(float kilograms) {
  if (refuse(std::isfinite(kilograms) && kilograms > 0.f, "mass", kilograms)) return false;
  mass_ = kilograms;
  // The new mass must be stored first, since the call hands over only the body.
  if (physics_) physics_->bodyMassChanged(*this);
  return true;
}

void Rigidbody::setKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  if (physics_) physics_->bodyModeChanged(*this);
}

// Bullet holds gravity per body, so switching it off means giving this body a zero vector. Waking
// it matters: a sleeping body would not start to fall.
void Rigidbody::setUseGravity(bool useGravity) {
  if (useGravity_ == useGravity) return;
  useGravity_ = useGravity;
  if (physics_) {
    body_->setGravity(useGravity_ ? toBt(physics_->gravity()) : btVector3(0, 0, 0));
    body_->activate(true);
  }
}

bool Rigidbody::setDrag(float drag) {
  if (refuse(std::isfinite(drag) && drag >= 0.f, "drag", drag)) return false;
  drag_ = drag;
  return true;
}

bool Rigidbody::setAngularDrag(float angularDrag) {
  if (refuse(std::isfinite(angularDrag) && angularDrag >= 0.f, "angular drag", angularDrag)) return false;
  angularDrag_ = angularDrag;
  return true;
}

glm::vec3 Rigidbody::velocity() const { return body_ ? toGlm(body_->getLinearVelocity()) : velocity_; }

void Rigidbody::setVelocity(glm::vec3 velocity) {
  if (!isFinite(velocity)) {
    log().error("Rigidbody '" + object().name + "': velocity must be finite; kept the old one");
    return;
  }
  if (body_) {
    body_->setLinearVelocity(toBt(velocity));
    // A zero velocity does not wake the body, so stopping one that already sleeps leaves it
    // asleep.
    if (velocity != glm::vec3(0.f)) body_->activate(true);
  } else {
    velocity_ = velocity;
  }
}

glm::vec3 Rigidbody::angularVelocity() const { return body_ ? toGlm(body_->getAngularVelocity()) : angularVelocity_; }

void Rigidbody::setAngularVelocity(glm::vec3 angularVelocity) {
  if (!isFinite(angularVelocity)) {
    log().error("Rigidbody '" + object().name + "': angular velocity must be finite; kept the old one");
    return;
  }
  if (body_) {
    body_->setAngularVelocity(toBt(angularVelocity));
    if (angularVelocity != glm::vec3(0.f)) body_->activate(true);
  } else {
    angularVelocity_ = angularVelocity;
  }
}

void Rigidbody::setDetectCollisions(bool detect) {
  if (detectCollisions_ == detect) return;
  detectCollisions_ = detect;
  if (physics_) physics_->bodyModeChanged(*this);
}

void Rigidbody::setPassThroughGroup(int group) {
  if (group == passThroughGroup_) return;
  if (group < 0) {
    log().error("Rigidbody '" + object().name + "': pass-through group " + std::to_string(group) +
                " refused; it must be 0 or more, the old one stays");
    return;
  }
  passThroughGroup_ = group;
  if (physics_) physics_->bodyPassThroughChanged(*this);
}

// One factor per world axis, 0 for frozen and 1 for free; multiplying by it strips the frozen
// parts. With only Y frozen, (2, -3, 1) becomes (2, 0, 1).
glm::vec3 Rigidbody::linearFactor() const {
  return {hasAny(constraints_, RigidbodyConstraints::FreezePositionX) ? 0.f : 1.f,
          hasAny(constraints_, RigidbodyConstraints::FreezePositionY) ? 0.f : 1.f,
          hasAny(constraints_, RigidbodyConstraints::FreezePositionZ) ? 0.f : 1.f};
}

glm::vec3 Rigidbody::angularFactor() const {
  return {hasAny(constraints_, RigidbodyConstraints::FreezeRotationX) ? 0.f : 1.f,
          hasAny(constraints_, RigidbodyConstraints::FreezeRotationY) ? 0.f : 1.f,
          hasAny(constraints_, RigidbodyConstraints::FreezeRotationZ) ? 0.f : 1.f};
}

void Rigidbody::setConstraints(RigidbodyConstraints constraints) {
  constraints_ = constraints;
  // A frozen axis also loses the motion it had.
  setVelocity(velocity() * linearFactor());
  setAngularVelocity(angularVelocity() * angularFactor());
  if (body_) {
    body_->setLinearFactor(toBt(linearFactor()));
    body_->setAngularFactor(toBt(angularFactor()));
  }
}

void Rigidbody::addVelocity(glm::vec3 change) {
  // Masked here because setting Bullet's linear velocity bypasses the body's linear factor;
  // without this an impulse would push along a frozen axis.
  change *= linearFactor();
  if (body_) {
    body_->setLinearVelocity(body_->getLinearVelocity() + toBt(change));
    body_->activate(true);
  } else {
    velocity_ += change;
  }
}

void Rigidbody::addForceNow(glm::vec3 force) {
  if (body_) {
    // Bullet keeps it until the end of the next step, whatever happens in between.
    body_->applyCentralForce(toBt(force));
    body_->activate(true);
  } else {
    // Forces given before joining add up.
    pendingForce_ += force;
  }
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
  if (!isFinite(force)) {
    log().error("Rigidbody '" + object().name + "': AddForce needs a finite vector; nothing applied");
    return;
  }
  // Checked before the mode, so a kinematic body drops the push in every mode and none is kept for
  // later.
  if (isKinematic_) return;
  // Force and Acceleration act over the next step, Impulse and VelocityChange alter the velocity
  // at once. For a 2 kg body, an acceleration of 3 becomes a force of 6, and an impulse of 10 adds
  // 5 m/s.
  switch (mode) {
    case ForceMode::Force: addForceNow(force); break;
    case ForceMode::Acceleration: addForceNow(force * mass_); break;
    case ForceMode::Impulse: addVelocity(force / mass_); break;
    case ForceMode::VelocityChange: addVelocity(force); break;
  }
}

void Rigidbody::AddExplosionForce(float force, glm::vec3 center, float radius, float upwardsModifier, ForceMode mode) {
  if (!(std::isfinite(radius) && radius > 0.f) || !std::isfinite(force) || !std::isfinite(upwardsModifier) ||
      !isFinite(center)) {
    log().error("Rigidbody '" + object().name + "': AddExplosionForce needs finite values and a radius above 0 (got " +
                std::to_string(radius) + "); nothing applied");
    return;
  }
  glm::vec3 at = position();
  float distance = glm::length(at - center);
  // Also keeps the falloff below above 0, so the push never turns into a pull.
  if (distance >= radius) return;
  // Only the direction uses the lowered centre; the falloff keeps the true distance. With force
  // 100, radius 6, modifier 4, the centre at the origin and the body at (3, 0, 0), the falloff is
  // 0.5 and the direction (0.6, 0.8, 0), giving (30, 40, 0).
  glm::vec3 apparent = center - glm::vec3(0.f, upwardsModifier, 0.f);
  glm::vec3 away = at - apparent;
  float length = glm::length(away);
  // A body right at the apparent centre has no direction away from it, so it goes straight up
  // instead of dividing by zero.
  glm::vec3 direction = length > 1e-6f ? away / length : glm::vec3(0.f, 1.f, 0.f);
  AddForce(direction * (force * (1.f - distance / radius)), mode);
}

void Rigidbody::MovePosition(glm::vec3 position) {
  if (!isFinite(position)) {
    log().error("Rigidbody '" + object().name + "': MovePosition needs a finite point; not moved");
    return;
  }
  // Only the transform is written, so `position()` gives the new point at once while Bullet's pose
  // waits to be synced.
  transform().setPosition(position);
}

void Rigidbody::MoveRotation(glm::quat rotation) {
  // A quaternion of almost no length describes no rotation.
  if (!isFinite(rotation) || glm::length(rotation) < 1e-6f) {
    log().error("Rigidbody '" + object().name + "': MoveRotation needs a finite, non-zero quaternion; not turned");
    return;
  }
  transform().setRotation(rotation);
}

glm::vec3 Rigidbody::position() const { return transform().position(); }
glm::quat Rigidbody::rotation() const { return transform().rotation(); }
glm::vec3 Rigidbody::forward() const { return transform().forward(); }

// False outside the physics world; a body that merely wants to deactivate still counts as awake.
bool Rigidbody::isSleeping() const { return body_ && body_->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::wakeUp() {
  if (body_) body_->activate(true);
}

}  // namespace asedio
