// Transform: where a scene object stands — local position, rotation and scale under its parent.
//
// Axes: Y is up, an object's forward is its local +Z and its right is local +X. World values are
// composed from the parents on every read, so a moved parent carries its children at once.
// Whoever owns motion writes here: game code, a kinematic body, or an enabled navigation agent;
// a dynamic rigid body writes its pose back after each physics step.
#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace asedio {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner) {}

  SceneObject& object() const { return *owner_; }

  glm::vec3 localPosition() const { return localPosition_; }
  glm::quat localRotation() const { return localRotation_; }
  glm::vec3 localScale() const { return localScale_; }
  void setLocalPosition(glm::vec3 p) { localPosition_ = p; }
  void setLocalRotation(glm::quat q) { localRotation_ = glm::normalize(q); }
  void setLocalScale(glm::vec3 s) { localScale_ = s; }

  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 lossyScale() const;
  void setPosition(glm::vec3 worldPosition);
  void setRotation(glm::quat worldRotation);
  void setPositionAndRotation(glm::vec3 worldPosition, glm::quat worldRotation);

  // Euler angles in degrees, applied Z, then X, then Y (yaw last), as level designers give them.
  glm::vec3 eulerAngles() const;
  void setEulerAngles(glm::vec3 degrees);
  void setLocalEulerAngles(glm::vec3 degrees);
  static glm::quat fromEuler(glm::vec3 degrees);
  static glm::vec3 toEuler(glm::quat rotation);

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  void translate(glm::vec3 worldOffset) { setPosition(position() + worldOffset); }
  void rotate(glm::vec3 localEulerDegrees) { setLocalRotation(localRotation_ * fromEuler(localEulerDegrees)); }

  // Turns forward towards the point; `up` is a hint for the roll. Does nothing when the point is here.
  void lookAt(glm::vec3 worldPoint, glm::vec3 up = glm::vec3(0, 1, 0));
  static glm::quat lookRotation(glm::vec3 forward, glm::vec3 up = glm::vec3(0, 1, 0));

  // Into and out of this transform's local frame (scale included for points, not for directions).
  glm::vec3 transformPoint(glm::vec3 localPoint) const;
  glm::vec3 inverseTransformPoint(glm::vec3 worldPoint) const;
  glm::vec3 transformDirection(glm::vec3 localDirection) const { return rotation() * localDirection; }
  glm::vec3 inverseTransformDirection(glm::vec3 worldDirection) const {
    return glm::inverse(rotation()) * worldDirection;
  }
  glm::mat4 localToWorldMatrix() const;

  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* child(int index) const { return children_.at(static_cast<size_t>(index)); }
  // Re-parents; with keepWorld the world pose stays as it was. A cycle is refused (returns false).
  bool setParent(Transform* parent, bool keepWorld = true);
  // Moves it after its siblings: UI draws a parent's children in order, so it then draws over them.
  void setAsLastSibling();
  bool isChildOf(const Transform& ancestor) const;
  Transform& root();
  const Transform& root() const;

 private:
  SceneObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  glm::vec3 localPosition_{0.f};
  glm::quat localRotation_{1.f, 0.f, 0.f, 0.f};
  glm::vec3 localScale_{1.f};
};

}  // namespace asedio
