// Bounds: an axis-aligned box in world space, as renderers report what they cover and colliders fill.
#pragma once

#include <glm/glm.hpp>

namespace asedio {

struct Bounds {
  glm::vec3 center{0.f};
  glm::vec3 extents{0.f};  // half the size along each axis

  glm::vec3 size() const { return extents * 2.f; }
  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
  bool contains(glm::vec3 p) const {
    const glm::vec3 lo = min(), hi = max();
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
  }
  static Bounds fromMinMax(glm::vec3 lo, glm::vec3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
};

}  // namespace asedio
