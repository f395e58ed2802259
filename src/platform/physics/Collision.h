// Collision: what onCollisionEnter is told about a contact that began in the last physics step.
//
// Seen from the receiving side: `collider` and `rigidbody` are the other party, `thisCollider` is
// the receiver's own collider. Pointers are valid for the duration of the hook only.
#pragma once

#include <array>

#include <glm/glm.hpp>

#include "platform/physics/Collider.h"

namespace asedio {

class Rigidbody;

struct ContactPoint {
  glm::vec3 point{0.f};
  // Unit normal pointing from the other collider towards the receiver's.
  glm::vec3 normal{0.f};
  // Metres; negative while the shapes overlap.
  float separation = 0.f;
};

struct Collision {
  static constexpr int kMaxContacts = 4;

  Collider* collider = nullptr;      // the other collider
  Rigidbody* rigidbody = nullptr;    // the other collider's body; null for static scenery
  Collider* thisCollider = nullptr;  // the receiver's collider in this contact
  // The receiver's velocity minus the other's, just before the step (metres per second).
  glm::vec3 relativeVelocity{0.f};
  std::array<ContactPoint, kMaxContacts> contacts{};
  int contactCount = 0;

  SceneObject& object() const { return collider->object(); }
  Transform& transform() const { return collider->transform(); }
  const ContactPoint& contact(int i) const { return contacts.at(static_cast<std::size_t>(i)); }
};

}  // namespace asedio
