// Bounds: an axis-aligned box in world space, as renderers report what they cover and colliders fill.
#pragma once

#include <array>
#include <cstddef>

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
  // The eight corners: corner i is at the top of axis a where bit a of i is set.
  std::array<glm::vec3, 8> corners() const {
    const glm::vec3 lo = min(), hi = max();
    std::array<glm::vec3, 8> out;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = {(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
    return out;
  }
  static Bounds fromMinMax(glm::vec3 lo, glm::vec3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
};

}  // namespace asedio
