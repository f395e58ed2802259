// CapsuleCollider: a capsule of `radius` whose total `height` (caps included) runs along one local
// axis, Y by default, around `center`. A height below twice the radius makes a ball.
#pragma once

#include "platform/physics/Collider.h"

namespace asedio {

enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

class CapsuleCollider : public Collider {
 public:
  // [radius: >= 0] [height: >= 0, metres end to end]
  explicit CapsuleCollider(float radius = 0.5f, float height = 2.f, CapsuleDirection direction = CapsuleDirection::Y,
                           glm::vec3 center = glm::vec3(0.f));

  float radius() const { return radius_; }
  float height() const { return height_; }
  CapsuleDirection direction() const { return direction_; }
  // Each refuses a negative or non-finite value with a log line and keeps the old one.
  bool setRadius(float radius);
  bool setHeight(float height);
  void setDirection(CapsuleDirection direction);

  Bounds bounds() const override;

 protected:
  std::unique_ptr<btCollisionShape> createShape(glm::vec3 scale) override;

 private:
  // World-space radius and half the distance between the cap centres, for `scale`.
  void scaledDimensions(glm::vec3 scale, float& radius, float& halfSegment) const;
  int axis() const { return static_cast<int>(direction_); }

  float radius_;
  float height_;
  CapsuleDirection direction_;
};

}  // namespace asedio
