// Sphere collider: its Bullet sphere and its world bounds.
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include <btBulletCollisionCommon.h>

#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BulletMath.h"

namespace asedio {

namespace {
// Zero is allowed; the finite test is what stops infinity.
bool validRadius(float r) { return std::isfinite(r) && r >= 0.f; }
// Absolute values keep a mirrored scale from giving a negative radius: (1, -3, 2) yields 3.
float largestAxis(glm::vec3 s) { return std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)}); }
}  // namespace

// Asserts rather than logging as `setRadius` does, since there is no earlier radius to keep.
SphereCollider::SphereCollider(float radius, glm::vec3 center) : radius_(radius) {
  assert(validRadius(radius) && "sphere radius must be finite and not negative");
  assert(bulletmath::isFinite(center) && "sphere centre must be finite");
  setCenterUnattached(center);
}

bool SphereCollider::setRadius(float radius) {
  if (!validRadius(radius)) {
    log().error("SphereCollider '" + object().name + "': radius " + std::to_string(radius) +
                " must be finite and not negative; kept " + std::to_string(radius_));
    return false;
  }
  radius_ = radius;
  shapeChanged();
  return true;
}

// The scale goes into the radius, so an uneven scale still gives a ball: radius 0.5 at (1, 4, 2)
// becomes 2.
std::unique_ptr<btCollisionShape> SphereCollider::createShape(glm::vec3 scale) {
  return std::make_unique<btSphereShape>(radius_ * largestAxis(scale));
}

Bounds SphereCollider::bounds() const {
  // Must stay the same formula as in `createShape`, or the bounds would not fit the Bullet sphere.
  // Rotation does not affect a ball's extent.
  float r = radius_ * largestAxis(transform().lossyScale());
  return {worldCenter(), glm::vec3(r)};
}

}  // namespace asedio
