// Bearings of attackers from the player's view.
#include "player/HitBearing.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/Transform.h"

namespace asedio {

namespace {
constexpr float kDegrees = 57.2957795f;
}  // namespace

float bearingFromView(const Transform& view, glm::vec3 point) {
  const glm::vec3 offset = point - view.position();
  // The view may look up or down; its right stays level, and forward flattened is where the feet point.
  glm::vec3 ahead = view.forward();
  ahead.y = 0.f;
  glm::vec3 right = view.right();
  right.y = 0.f;
  const float across = glm::dot(offset, right);
  const float along = glm::dot(offset, ahead);
  if (std::abs(across) < 1e-5f && std::abs(along) < 1e-5f) return 0.f;
  const float degrees = std::atan2(across, along) * kDegrees;
  return degrees < 0.f ? degrees + 360.f : degrees;
}

glm::vec2 screenDirectionOf(float bearingDegrees) {
  const float radians = bearingDegrees / kDegrees;
  return {std::sin(radians), std::cos(radians)};
}

}  // namespace asedio
