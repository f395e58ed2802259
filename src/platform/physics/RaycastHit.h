// RaycastHit: where a ray met a collider. Pointers are valid until that collider is removed.
#pragma once

#include <glm/glm.hpp>

#include "platform/physics/Collider.h"

namespace asedio {

class Rigidbody;

struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the body the collider belongs to, or null for static scenery
  glm::vec3 point{0.f};
  glm::vec3 normal{0.f};  // unit surface normal at the hit, facing the ray's origin side
  float distance = 0.f;   // metres from the ray's origin

  // The hit collider's scene object (its tag and layer say what was hit).
  SceneObject& object() const { return collider->object(); }
  Transform& transform() const { return collider->transform(); }
};

}  // namespace asedio
