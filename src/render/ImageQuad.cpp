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

std::optional<ImageQuad> cropToUv(const ImageQuad& q, const Rect& keep) {
  // The quad is a parallelogram with its texture coordinates running along its edges: a point
  // s of the way across and t of the way up shows uvs[0] + (s, t) * (uvs[2] - uvs[0]).
  const glm::vec2 from = q.uvs[0], span = q.uvs[2] - q.uvs[0];
  auto fraction = [](float value, float start, float length) { return length != 0.f ? (value - start) / length : 0.f; };
  float s0 = fraction(keep.x, from.x, span.x), s1 = fraction(keep.x + keep.width, from.x, span.x);
  float t0 = fraction(keep.y, from.y, span.y), t1 = fraction(keep.y + keep.height, from.y, span.y);
  if (s0 > s1) std::swap(s0, s1);
  if (t0 > t1) std::swap(t0, t1);
  if (span.x == 0.f) s0 = 0.f, s1 = 1.f;
  if (span.y == 0.f) t0 = 0.f, t1 = 1.f;
  s0 = std::max(s0, 0.f), t0 = std::max(t0, 0.f);
  s1 = std::min(s1, 1.f), t1 = std::min(t1, 1.f);
  if (s1 <= s0 || t1 <= t0) return std::nullopt;
  const glm::vec2 origin = q.corners[0], across = q.corners[3] - q.corners[0], up = q.corners[1] - q.corners[0];
  auto corner = [&](float s, float t) { return origin + across * s + up * t; };
  auto uv = [&](float s, float t) { return from + span * glm::vec2(s, t); };
  ImageQuad cropped;
  cropped.corners = {corner(s0, t0), corner(s0, t1), corner(s1, t1), corner(s1, t0)};
  cropped.uvs = {uv(s0, t0), uv(s0, t1), uv(s1, t1), uv(s1, t0)};
  return cropped;
}

}  // namespace asedio
