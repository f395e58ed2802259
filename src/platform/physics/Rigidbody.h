// Rigidbody: gives a scene object mass and motion in the physics world.
//
// Who owns the transform. A dynamic body (isKinematic false) owns it: after every physics step it
// writes its pose into its object's transform, and game code that sets the transform itself (or
// calls MovePosition) teleports the body there before the next step. A kinematic body, and every
// static collider, is owned by its transform: before each step it is moved to the transform's
// pose (a kinematic body sweeps there and pushes dynamic bodies out of its way) and physics never
// writes back. When a navigation agent is enabled on the object, the agent owns the transform: it
// moves and turns the object each frame, so the body must be kinematic while the agent runs; turn
// the agent off before making the body dynamic, and the body takes over from the pose it was left.
//
// The body's pose is its object's pose, and that origin is also its centre of mass. Colliders on
// the object and on its children (down to the next body) make up its shape. Velocities are world
// metres (radians) per second. Forces given before the body is in the physics world (say, in an
// onCreate that runs before the body's own) are kept and applied when it joins.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/physics/ForceMode.h"

class btRigidBody;
class btCompoundShape;

namespace asedio {

class PhysicsWorld;

class Rigidbody : public Component {
 public:
  Rigidbody();
  // A copy keeps the settings (mass, drag, flags, constraints), not the motion.
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  // Kilograms. Refuses a mass that is not above 0 (or not finite) with a log line; the old one stays.
  float mass() const { return mass_; }
  bool setMass(float kilograms);

  bool isKinematic() const { return isKinematic_; }
  void setKinematic(bool kinematic);

  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool useGravity);

  // Per second: each physics step scales the velocity by (1 - drag * step). [Limit: >= 0]
  float drag() const { return drag_; }
  bool setDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  bool setAngularDrag(float angularDrag);

  glm::vec3 velocity() const;
  void setVelocity(glm::vec3 velocity);
  // Radians per second about world axes.
  glm::vec3 angularVelocity() const;
  void setAngularVelocity(glm::vec3 angularVelocity);

  // Off: the body and its colliders touch nothing and report nothing (it still moves and falls).
  bool detectCollisions() const { return detectCollisions_; }
  void setDetectCollisions(bool detect);

  RigidbodyConstraints constraints() const { return constraints_; }
  void setConstraints(RigidbodyConstraints constraints);

  // Bodies sharing a pass-through group above 0 never touch nor report each other, for bodies
  // that something else already keeps apart (a crowd steering around its own members); they still
  // meet everything else, and ray casts still hit them. 0 (the default): no group. A negative
  // group is refused with a log line.
  int passThroughGroup() const { return passThroughGroup_; }
  void setPassThroughGroup(int group);

  // Ignored by kinematic bodies. See ForceMode for the units of each mode.
  void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
  // A push away from `center`, `force` at the centre falling linearly to 0 at `radius` (and 0
  // beyond). `upwardsModifier` lowers the apparent centre by that many metres, for the direction
  // only, so bodies are lifted as well as pushed. [radius: > 0, metres]
  void AddExplosionForce(float force, glm::vec3 center, float radius, float upwardsModifier = 0.f,
                         ForceMode mode = ForceMode::Force);
  // Moves the body at the next physics step: a kinematic body sweeps there (pushing what is in the
  // way), a dynamic one is placed there. Writes the transform at once.
  void MovePosition(glm::vec3 position);
  void MoveRotation(glm::quat rotation);

  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 forward() const;

  bool isSleeping() const;
  void wakeUp();
  bool inPhysicsWorld() const { return physics_ != nullptr; }

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;

  void addVelocity(glm::vec3 change);
  void addForceNow(glm::vec3 force);
  glm::vec3 linearFactor() const;
  glm::vec3 angularFactor() const;
  bool refuse(bool ok, const char* what, float value);

  float mass_ = 1.f;
  bool isKinematic_ = false;
  bool useGravity_ = true;
  float drag_ = 0.f;
  float angularDrag_ = 0.05f;
  bool detectCollisions_ = true;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  int passThroughGroup_ = 0;

  // Motion while the body is outside the physics world (handed over when it joins).
  glm::vec3 velocity_{0.f};
  glm::vec3 angularVelocity_{0.f};
  glm::vec3 pendingForce_{0.f};

  // ---- live state; never copied ----
  PhysicsWorld* physics_ = nullptr;
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> body_;
  std::vector<Collider*> colliders_;
  std::size_t registryIndex_ = 0;
  glm::vec3 syncedPosition_{0.f};
  glm::quat syncedRotation_{1.f, 0.f, 0.f, 0.f};
  glm::vec3 preStepVelocity_{0.f};
};

}  // namespace asedio
