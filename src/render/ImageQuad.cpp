// Cutting an image's quad to its fill.
#include "render/ImageQuad.h"

#include <algorithm>

namespace asedio {

ImageQuad imageQuad(const std::array<glm::vec2, 4>& c, const Rect& uv, Image::Type type, Image::FillMethod method,
                    float fillAmount) {
  ImageQuad q;
  q.corners = c;
  q.uvs = {glm::vec2(uv.x, uv.y), glm::vec2(uv.x, uv.y + uv.height), glm::vec2(uv.x + uv.width, uv.y + uv.height),
           glm::vec2(uv.x + uv.width, uv.y)};
  if (type != Image::Type::Filled) return q;
  const float f = std::clamp(fillAmount, 0.f, 1.f);
  if (method == Image::FillMethod::Horizontal) {
    // The right edge moves in from the left one.
    q.corners[2] = c[1] + (c[2] - c[1]) * f;
    q.corners[3] = c[0] + (c[3] - c[0]) * f;
    q.uvs[2].x = q.uvs[3].x = uv.x + uv.width * f;
  } else {
    q.corners[1] = c[0] + (c[1] - c[0]) * f;
    q.corners[2] = c[3] + (c[2] - c[3]) * f;
    q.uvs[1].y = q.uvs[2].y = uv.y + uv.height * f;
  }
  return q;
}

}  // namespace asedio
