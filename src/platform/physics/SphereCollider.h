// SphereCollider: a ball of `radius` around `center`; scaled by the largest axis of the world scale.
#pragma once

#include "platform/physics/Collider.h"

namespace asedio {

class SphereCollider : public Collider {
 public:
  // [radius: >= 0]
  explicit SphereCollider(float radius = 0.5f, glm::vec3 center = glm::vec3(0.f));

  float radius() const { return radius_; }
  // Refuses a negative or non-finite radius with a log line; the old radius stays.
  bool setRadius(float radius);

  Bounds bounds() const override;

 protected:
  std::unique_ptr<btCollisionShape> createShape(glm::vec3 scale) override;

 private:
  float radius_;
};

}  // namespace asedio
