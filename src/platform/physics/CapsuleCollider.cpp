// Capsule collider: its Bullet capsule along the chosen axis and its world bounds.
#include "platform/physics/CapsuleCollider.h"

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
// The finite test is there for infinity, which v >= 0 alone would let through; NaN fails either
// check. Zero is accepted.
bool validLength(float v) { return std::isfinite(v) && v >= 0.f; }
}  // namespace

CapsuleCollider::CapsuleCollider(float radius, float height, CapsuleDirection direction, glm::vec3 center)
    : radius_(radius), height_(height), direction_(direction) {
  assert(validLength(radius) && "capsule radius must be finite and not negative");
  assert(validLength(height) && "capsule height must be finite and not negative");
  assert(bulletmath::isFinite(center) && "capsule centre must be finite");
  setCenterUnattached(center);
}

bool CapsuleCollider::setRadius(float radius) {
  if (!validLength(radius)) {
    log().error("CapsuleCollider '" + object().name + "': radius " + std::to_string(radius) +
                " must be finite and not negative; kept " + std::to_string(radius_));
    return false;
  }
  // Stored before shapeChanged(), because a rebuild reads the dimensions back from the fields.
  radius_ = radius;
  shapeChanged();
  return true;
}

bool CapsuleCollider::setHeight(float height) {
  if (!validLength(height)) {
    log().error("CapsuleCollider '" + object().name + "': height " + std::to_string(height) +
                " must be finite and not negative; kept " + std::to_string(height_));
    return false;
  }
  height_ = height;
  shapeChanged();
  return true;
}

void CapsuleCollider::setDirection(CapsuleDirection direction) {
  if (direction_ == direction) return;
  direction_ = direction;
  shapeChanged();
}

// The radius follows the larger of the two scales across the axis, the length the scale along it.
// Radius 0.5, height 2 along Y and scale (1, 2, 3) give radius 0.5 * 3 = 1.5 and a half segment of
// 2 * 2 * 0.5 - 1.5 = 0.5.
void CapsuleCollider::scaledDimensions(glm::vec3 scale, float& radius, float& halfSegment) const {
  glm::vec3 s = glm::abs(scale);
  int a = axis();
  float across = std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
  radius = radius_ * across;
  // The caps count towards the height, so the radius comes off. With radius 0.5 and height 0.6
  // this would be 0.3 - 0.5 = -0.2; the clamp makes it 0, a ball.
  halfSegment = std::max(0.f, height_ * s[a] * 0.5f - radius);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::createShape(glm::vec3 scale) {
  float r = 0.f, half = 0.f;
  scaledDimensions(scale, r, half);
  switch (direction_) {
    // Bullet's capsule height is the distance between the cap centres, not end to end, hence twice
    // the half segment.
    case CapsuleDirection::X: return std::make_unique<btCapsuleShapeX>(r, half * 2.f);
    case CapsuleDirection::Z: return std::make_unique<btCapsuleShapeZ>(r, half * 2.f);
    case CapsuleDirection::Y: break;
  }
  return std::make_unique<btCapsuleShape>(r, half * 2.f);
}

Bounds CapsuleCollider::bounds() const {
  const Transform& t = transform();
  float r = 0.f, half = 0.f;
  scaledDimensions(t.lossyScale(), r, half);
  glm::vec3 localAxis(0.f);
  localAxis[axis()] = 1.f;
  glm::vec3 segment = t.rotation() * localAxis * half;
  // A capsule is a ball swept along its segment, so the box is the segment's reach on each world
  // axis plus the radius. A Y capsule with half segment 0.5 and radius 0.5, turned 90 degrees
  // about Z, gets extents (1, 0.5, 0.5).
  return {worldCenter(), glm::abs(segment) + glm::vec3(r)};
}

}  // namespace asedio
