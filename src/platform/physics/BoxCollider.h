// BoxCollider: an oriented box, `size` metres along the object's local axes, around `center`.
#pragma once

#include "platform/physics/Collider.h"

namespace asedio {

class BoxCollider : public Collider {
 public:
  // [size: each axis >= 0]
  explicit BoxCollider(glm::vec3 size = glm::vec3(1.f), glm::vec3 center = glm::vec3(0.f));

  glm::vec3 size() const { return size_; }
  // Refuses a negative or non-finite size with a log line; the old size stays.
  bool setSize(glm::vec3 size);

  Bounds bounds() const override;

 protected:
  std::unique_ptr<btCollisionShape> createShape(glm::vec3 scale) override;

 private:
  glm::vec3 size_;
};

}  // namespace asedio
