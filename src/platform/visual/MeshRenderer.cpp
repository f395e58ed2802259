// Mesh renderers: world bounds of the placed mesh.
#include "platform/visual/MeshRenderer.h"

#include <limits>

#include "platform/core/SceneObject.h"

namespace asedio {

Bounds MeshRenderer::bounds() const {
  if (!mesh || mesh->vertices.empty()) return Renderer::bounds();
  const glm::mat4 toWorld = transform().localToWorldMatrix();
  // The corners start inverted so the first vertex replaces both; an empty mesh would leave them
  // that way, hence the early return.
  glm::vec3 lo(std::numeric_limits<float>::max());
  glm::vec3 hi(std::numeric_limits<float>::lowest());
  for (const glm::vec3& v : mesh->vertices) {
    // Placing each vertex before comparing keeps the box tight around a rotated mesh.
    const glm::vec3 p(toWorld * glm::vec4(v, 1.f));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return Bounds::fromMinMax(lo, hi);
}

}  // namespace asedio
