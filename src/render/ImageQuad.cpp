// Cutting an image's quad to its fill.
#include "render/ImageQuad.h"

#include <algorithm>

#include "render/ShownTexels.h"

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

std::optional<ImageQuad> cropToUv(const ImageQuad& q, const Rect& keep) {
  // The quad is a parallelogram with its texture coordinates running along its edges: a point
  // s of the way across and t of the way up shows uvs[0] + (s, t) * (uvs[2] - uvs[0]).
  const glm::vec2 from = q.uvs[0], span = q.uvs[2] - q.uvs[0];
  const std::optional<Rect> kept = keptFraction(Rect{from.x, from.y, span.x, span.y}, keep);
  if (!kept) return std::nullopt;
  const glm::vec2 origin = q.corners[0], across = q.corners[3] - q.corners[0], up = q.corners[1] - q.corners[0];
  auto corner = [&](glm::vec2 st) { return origin + across * st.x + up * st.y; };
  auto uv = [&](glm::vec2 st) { return from + span * st; };
  const glm::vec2 lo = kept->min(), hi = kept->max();
  const std::array<glm::vec2, 4> st{lo, glm::vec2(lo.x, hi.y), hi, glm::vec2(hi.x, lo.y)};
  ImageQuad cropped;
  for (std::size_t i = 0; i < 4; ++i) {
    cropped.corners[i] = corner(st[i]);
    cropped.uvs[i] = uv(st[i]);
  }
  return cropped;
}

}  // namespace asedio
