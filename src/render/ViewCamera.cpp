// The view and projection of the game's camera, and billboard turns.
#include "render/ViewCamera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/World.h"
#include "platform/visual/ViewPoint.h"

namespace asedio {

glm::mat4 ViewCamera::view() const { return glm::lookAtLH(position, position + forward(), up()); }

glm::mat4 ViewCamera::projection(float aspect) const {
  return glm::perspectiveLH_NO(glm::radians(verticalFovDegrees), aspect, nearPlane, farPlane);
}

std::optional<ViewCamera> findViewCamera(const World& world) {
  const ViewPoint* eye = world.findFirst<ViewPoint>();
  if (!eye || !eye->object().activeInHierarchy()) return std::nullopt;
  ViewCamera view;
  view.position = eye->transform().position();
  view.rotation = eye->transform().rotation();
  view.verticalFovDegrees = eye->verticalFovDegrees;
  return view;
}

glm::quat billboardRotation(glm::vec3 quadPosition, glm::vec3 eye) {
  glm::vec2 away(quadPosition.x - eye.x, quadPosition.z - eye.z);
  if (glm::dot(away, away) < 1e-10f) return glm::quat(1.f, 0.f, 0.f, 0.f);
  // Turning by yaw about +Y takes +Z to (sin, 0, cos) in this frame; the quad's back (+Z) must
  // point away from the eye for its face (-Z) to look at it.
  const float yaw = std::atan2(away.x, away.y);
  return glm::angleAxis(yaw, glm::vec3(0.f, 1.f, 0.f));
}

}  // namespace asedio
