// Ranking the view's surfaces for drawing.
#include "render/DrawOrder.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace asedio {

DrawRank drawRank(const glm::vec3& eye, const Bounds& box, bool cutout) {
  const glm::vec3 lo = box.min(), hi = box.max();
  // Clamping the eye into the box gives the box's nearest point; an eye inside it gives distance
  // 0.
  const glm::vec3 away = glm::clamp(eye, lo, hi) - eye;
  const bool spansEye = eye.x >= lo.x && eye.x <= hi.x && eye.z >= lo.z && eye.z <= hi.z;
  return {cutout, spansEye && (hi.y <= eye.y || lo.y >= eye.y), glm::dot(away, away)};
}

// Later keys count only on a tie, and equal ranks give false both ways, as a sort's comparison
// requires.
bool drawnBefore(const DrawRank& a, const DrawRank& b) {
  if (a.cutout != b.cutout) return !a.cutout;
  if (a.aroundEye != b.aroundEye) return !a.aroundEye;
  return a.distance2 < b.distance2;
}

}  // namespace asedio
