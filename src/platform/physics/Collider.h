// Collider: the base of every collision shape a scene object can carry (box, sphere, capsule, mesh).
//
// Which body a collider belongs to: the nearest enabled Rigidbody on its own object or an ancestor.
// Solid colliders of a body become parts of that body's compound shape (child poses are taken
// relative to the body when the collider or body is enabled); a trigger under a body moves with
// its own transform and counts as "having a body" for reports. A collider with no body is static
// scenery: it never moves by physics but follows its transform when game code moves it.
// A trigger has no contact response; it only reports enter / stay / exit. A disabled collider, or
// one on a hidden object, is not in the physics world at all: it is neither hit nor reported.
// Shape sizes are in the object's local units, scaled by its world scale when the shape is built
// (on enable, and when a size, the centre or the trigger flag changes). The body a collider
// belongs to, its scale and its offset within the body are settled then too: re-parenting or
// rescaling takes effect when the collider is next disabled and enabled. Layer changes reach ray
// casts and reports at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/core/Bounds.h"

class btCollisionShape;
class btCollisionObject;

namespace asedio {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
 public:
  Collider();
  // A copy keeps the shape settings; it joins the physics world when its own object is enabled.
  Collider(const Collider& other);
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  // May change at run time: the collider leaves its body's solid shape and becomes a volume, or back.
  void setTrigger(bool trigger);

  // Centre of the shape in the object's local frame (unused by mesh colliders).
  glm::vec3 center() const { return center_; }
  void setCenter(glm::vec3 center);

  // The body this collider is part of, or null when it is static (or not in the physics world).
  Rigidbody* attachedRigidbody() const;
  // World-space box around the shape, from the current transform (also while disabled).
  virtual Bounds bounds() const = 0;
  // World position of the shape's centre: the middle of bounds() for every shape but a mesh (whose
  // centre is its object's origin), without working out the extents.
  glm::vec3 worldCenter() const;
  // True while the collider takes part in the physics world.
  bool inPhysicsWorld() const { return physics_ != nullptr; }

  void onEnable() override;
  void onDisable() override;

 protected:
  // A Bullet shape for the current dimensions, scaled by `scale` (absolute world scale) and centred
  // on the origin; null (with a log line) when the dimensions cannot make a shape.
  virtual std::unique_ptr<btCollisionShape> createShape(glm::vec3 scale) = 0;
  // Mesh colliders are always static scenery, even below a body.
  virtual bool canJoinBody() const { return true; }
  virtual bool usesCenter() const { return true; }
  // For subclass constructors, before any object is attached.
  void setCenterUnattached(glm::vec3 center) { center_ = center; }
  // Subclasses call this after changing a dimension so a live collider rebuilds its shape.
  void shapeChanged();
  // Leaves the physics world without reports; for destructors of subclasses that own shape data.
  void leavePhysicsWorld();

 private:
  friend class PhysicsWorld;

  bool isTrigger_ = false;
  glm::vec3 center_{0.f};

  // ---- live state, owned while the collider is in the physics world; never copied ----
  PhysicsWorld* physics_ = nullptr;
  Rigidbody* body_ = nullptr;
  std::unique_ptr<btCollisionShape> shape_;
  // Own collision object, for static colliders and for triggers under a body.
  std::unique_ptr<btCollisionObject> standalone_;
  std::uint64_t serial_ = 0;
  std::size_t registryIndex_ = 0;
  std::size_t standaloneIndex_ = 0;
  bool pending_ = false;
  bool staticSolid_ = false;
  glm::vec3 syncedPosition_{0.f};
  glm::quat syncedRotation_{1.f, 0.f, 0.f, 0.f};
  int syncedLayer_ = -1;
};

}  // namespace asedio
