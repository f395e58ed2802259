// Composition of local poses into world poses, look-at and re-parenting.
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace asedio {

// Stores only local values and derives world values by walking up the parent chain on each read,
// so there is no cache to invalidate. World setters do the reverse: they convert the given value
// through the current parent and store the local result. Re-parenting joins the two, reading the
// world pose under the old parent and writing it back under the new one.
glm::vec3 Transform::position() const {
  return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

glm::quat Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

// Multiplies axis by axis and ignores rotations, so shear from a rotated child under an uneven
// scale is not represented.
glm::vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::setPosition(glm::vec3 worldPosition) {
  localPosition_ = parent_ ? parent_->inverseTransformPoint(worldPosition) : worldPosition;
}

void Transform::setRotation(glm::quat worldRotation) {
  glm::quat q = glm::normalize(worldRotation);
  // World rotation is parent times local, so the parent's inverse goes on the left.
  localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : q;
}

void Transform::setPositionAndRotation(glm::vec3 worldPosition, glm::quat worldRotation) {
  setPosition(worldPosition);
  setRotation(worldRotation);
}

glm::quat Transform::fromEuler(glm::vec3 d) {
  glm::vec3 r = glm::radians(d);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::toEuler(glm::quat q) {
  // Inverse of fromEuler (R = Ry * Rx * Rz); angles wrapped into [0, 360).
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // m[col][row]; the Z-X-Y order puts -sin(x) in row 1, column 2.
  float sx = std::clamp(-m[2][1], -1.f, 1.f);
  float x = std::asin(sx);
  float y, z;
  // Near 90 degrees of pitch, yaw and roll turn about the same axis and cannot be told apart. Roll
  // is then set to 0 and yaw takes the whole turn: (90, 30, 10) comes back as about (90, 20, 0).
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.f;
  }
  glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    deg[i] = std::fmod(deg[i], 360.f);
    // fmod keeps the sign, so -90 becomes 270 here.
    if (deg[i] < 0.f) deg[i] += 360.f;
  }
  return deg;
}

glm::vec3 Transform::eulerAngles() const { return toEuler(rotation()); }
void Transform::setEulerAngles(glm::vec3 degrees) { setRotation(fromEuler(degrees)); }
void Transform::setLocalEulerAngles(glm::vec3 degrees) { localRotation_ = fromEuler(degrees); }

glm::quat Transform::lookRotation(glm::vec3 forward, glm::vec3 up) {
  float len = glm::length(forward);
  if (len < 1e-6f) return glm::quat(1, 0, 0, 0);
  glm::vec3 f = forward / len;
  glm::vec3 r = glm::cross(up, f);
  if (glm::length(r) < 1e-6f) {
    // Looking straight along the up hint: any right axis perpendicular to forward will do.
    r = glm::cross(std::abs(f.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1), f);
  }
  r = glm::normalize(r);
  // Rebuilt from the other two axes, because the up hint need not be perpendicular to forward.
  glm::vec3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

void Transform::lookAt(glm::vec3 worldPoint, glm::vec3 up) {
  glm::vec3 dir = worldPoint - position();
  // Keeps the current rotation; lookRotation would give identity for so short a vector.
  if (glm::length(dir) < 1e-6f) return;
  setRotation(lookRotation(dir, up));
}

glm::vec3 Transform::transformPoint(glm::vec3 localPoint) const {
  return position() + rotation() * (lossyScale() * localPoint);
}

glm::vec3 Transform::inverseTransformPoint(glm::vec3 worldPoint) const {
  glm::vec3 s = lossyScale();
  glm::vec3 local = glm::inverse(rotation()) * (worldPoint - position());
  // A zero scale flattens that axis and cannot be undone, so the local coordinate becomes 0
  // instead of a division by zero.
  for (int i = 0; i < 3; ++i) local[i] = s[i] != 0.f ? local[i] / s[i] : 0.f;
  return local;
}

glm::mat4 Transform::localToWorldMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.f), position()) * glm::mat4_cast(rotation());
  return glm::scale(m, lossyScale());
}

bool Transform::isChildOf(const Transform& ancestor) const {
  // Starts at this transform, so it counts as its own child and setParent also refuses itself as
  // parent.
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

const Transform& Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

bool Transform::setParent(Transform* parent, bool keepWorld) {
  if (parent == parent_) return true;
  if (parent && parent->isChildOf(*this)) return false;
  // Read before relinking, since these values depend on the old parent.
  glm::vec3 p = position();
  glm::quat q = rotation();
  glm::vec3 s = lossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorld) {
    setPosition(p);
    setRotation(q);
    // World scale 2 under a parent of scale 4 gives local 0.5; on an axis where the parent's scale
    // is 0, the world value is stored as it is.
    glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.f);
    for (int i = 0; i < 3; ++i) localScale_[i] = ps[i] != 0.f ? s[i] / ps[i] : s[i];
  }
  return true;
}

void Transform::setAsLastSibling() {
  if (!parent_) return;
  std::erase(parent_->children_, this);
  parent_->children_.push_back(this);
}

}  // namespace asedio
