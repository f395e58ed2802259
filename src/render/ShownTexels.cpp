// Finding the texels of a picture that show, and the texture rectangle they need.
#include "render/ShownTexels.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/common.hpp>

namespace asedio {

Rect ordered(const Rect& r) {
  return Rect::fromMinMax(glm::min(r.min(), r.max()), glm::max(r.min(), r.max()));
}

std::optional<Rect> keptFraction(const Rect& span, const Rect& keep) {
  auto fraction = [](float value, float start, float length) { return length != 0.f ? (value - start) / length : 0.f; };
  float s0 = fraction(keep.x, span.x, span.width), s1 = fraction(keep.x + keep.width, span.x, span.width);
  float t0 = fraction(keep.y, span.y, span.height), t1 = fraction(keep.y + keep.height, span.y, span.height);
  if (s0 > s1) std::swap(s0, s1);
  if (t0 > t1) std::swap(t0, t1);
  if (span.width == 0.f) s0 = 0.f, s1 = 1.f;
  if (span.height == 0.f) t0 = 0.f, t1 = 1.f;
  s0 = std::max(s0, 0.f), t0 = std::max(t0, 0.f);
  s1 = std::min(s1, 1.f), t1 = std::min(t1, 1.f);
  if (s1 <= s0 || t1 <= t0) return std::nullopt;
  return Rect{s0, t0, s1 - s0, t1 - t0};
}

TexelBox texelsUnder(const AlphaPlane& plane, const Rect& uv) {
  // A hair inside the edges, so a rectangle ending exactly on a texel border takes no texel beyond.
  constexpr float kHair = 1e-4f;
  auto texel = [](float coordinate, int size, bool upper) {
    const float t = coordinate * static_cast<float>(size);
    return std::clamp(static_cast<int>(upper ? std::ceil(t - kHair) : std::floor(t + kHair)), 0, size);
  };
  const Rect r = ordered(uv);
  return {texel(r.x, plane.width, false), texel(r.y, plane.height, false), texel(r.x + r.width, plane.width, true),
          texel(r.y + r.height, plane.height, true)};
}

TexelBox shownTexels(const AlphaPlane& plane, const TexelBox& within) {
  TexelBox box{within.x1, within.y1, within.x0, within.y0};
  for (int y = within.y0; y < within.y1; ++y) {
    const std::uint8_t* line = plane.alpha.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(plane.width);
    int first = within.x0;
    while (first < within.x1 && line[first] == 0) ++first;
    if (first == within.x1) continue;
    int last = within.x1 - 1;
    while (line[last] == 0) --last;
    box.x0 = std::min(box.x0, first);
    box.x1 = std::max(box.x1, last + 1);
    box.y0 = std::min(box.y0, y);
    box.y1 = y + 1;
  }
  return box.empty() ? TexelBox{} : box;
}

Rect shownUv(const AlphaPlane& plane, const Rect& uv, const TexelBox& shown, glm::vec2 drawnPixels) {
  const TexelBox under = texelsUnder(plane, uv);
  // Texels per screen pixel. Drawn at full size or larger, bilinear filtering reaches one texel
  // beyond the shown ones. Drawn smaller, a coarser mip level is read, whose texels span up to 1.4
  // times as many as a pixel covers; its shown block grows by up to one of them and the filter
  // blends one more: three times the ratio covers both.
  const float across = static_cast<float>(under.x1 - under.x0) / std::max(drawnPixels.x, 1e-3f);
  const float up = static_cast<float>(under.y1 - under.y0) / std::max(drawnPixels.y, 1e-3f);
  const float ratio = std::max(across, up);
  const float reach = ratio <= 1.f ? 1.f : 3.f * ratio;
  const float w = static_cast<float>(plane.width), h = static_cast<float>(plane.height);
  const Rect r = ordered(uv);
  const float x0 = std::max(r.x, (static_cast<float>(shown.x0) - reach) / w);
  const float x1 = std::min(r.x + r.width, (static_cast<float>(shown.x1) + reach) / w);
  const float y0 = std::max(r.y, (static_cast<float>(shown.y0) - reach) / h);
  const float y1 = std::min(r.y + r.height, (static_cast<float>(shown.y1) + reach) / h);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

}  // namespace asedio
