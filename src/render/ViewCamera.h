// ViewCamera: the eye the 3D view is drawn from, and the matrices that take the game's left-handed,
// y-up world (forward +Z, right +X) to GL clip space.
//
// The game's frame is left-handed, so the view uses the left-handed look-at and projection: +X stays
// the screen's right and +Z points into it, and no mesh needs mirroring on the way.
#pragma once

#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace asedio {

class World;

struct ViewCamera {
  glm::vec3 position{0.f};
  glm::quat rotation{1.f, 0.f, 0.f, 0.f};
  float verticalFovDegrees = 60.f;
  float nearPlane = 0.05f;  // metres
  float farPlane = 250.f;   // metres

  glm::vec3 forward() const { return rotation * glm::vec3(0.f, 0.f, 1.f); }
  glm::vec3 up() const { return rotation * glm::vec3(0.f, 1.f, 0.f); }
  glm::vec3 right() const { return rotation * glm::vec3(1.f, 0.f, 0.f); }
  glm::mat4 view() const;
  // [aspect: width / height, > 0]
  glm::mat4 projection(float aspect) const;
};

// The scene's active ViewPoint, when it has one.
std::optional<ViewCamera> findViewCamera(const World& world);

// The yaw-only turn that makes a quad facing -Z (Mesh::quad) face an eye at `eye`, so billboards
// stay upright however high the eye is.
glm::quat billboardRotation(glm::vec3 quadPosition, glm::vec3 eye);

}  // namespace asedio
