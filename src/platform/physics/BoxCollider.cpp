// Box collider: its Bullet box and its world bounds.
#include "platform/physics/BoxCollider.h"

#include <algorithm>
#include <cassert>
#include <sstream>

#include <btBulletCollisionCommon.h>

#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BulletMath.h"

namespace asedio {

namespace {
bool validSize(glm::vec3 s) { return bulletmath::isFinite(s) && s.x >= 0.f && s.y >= 0.f && s.z >= 0.f; }
}  // namespace

BoxCollider::BoxCollider(glm::vec3 size, glm::vec3 center) : size_(size) {
  assert(validSize(size) && "box size must be finite and not negative");
  assert(bulletmath::isFinite(center) && "box centre must be finite");
  // The centre lives in the base; no object is attached yet, so there is nothing to rebuild.
  Collider::setCenterUnattached(center);
}

bool BoxCollider::setSize(glm::vec3 size) {
  if (!validSize(size)) {
    std::ostringstream msg;
    msg << "BoxCollider '" << object().name << "': size (" << size.x << ", " << size.y << ", " << size.z
        << ") must be finite with no negative axis; kept the old size";
    log().error(msg.str());
    return false;
  }
  size_ = size;
  shapeChanged();
  return true;
}

std::unique_ptr<btCollisionShape> BoxCollider::createShape(glm::vec3 scale) {
  glm::vec3 half = size_ * scale * 0.5f;
  auto box = std::make_unique<btBoxShape>(bulletmath::toBt(half));
  // Bullet keeps its margin inside the box; thin boxes need a thinner one or they would bulge.
  float thinnest = std::min({half.x, half.y, half.z});
  box->setMargin(std::min(0.04f, thinnest * 0.25f));
  return box;
}

Bounds BoxCollider::bounds() const {
  const Transform& t = transform();
  glm::mat3 basis = glm::mat3_cast(t.rotation());
  glm::vec3 half = size_ * glm::abs(t.lossyScale()) * 0.5f;
  // Extents of a rotated box: each world axis gathers |row| · half.
  glm::vec3 extents(0.f);
  for (int axis = 0; axis < 3; ++axis) extents += glm::abs(basis[axis]) * half[axis];
  return {worldCenter(), extents};
}

}  // namespace asedio
