// Finding the texels of a picture that show, and the texture rectangle they need.
#include "render/ShownTexels.h"

#include <algorithm>
#include <cmath>

namespace asedio {

TexelBox texelsUnder(const AlphaPlane& plane, const Rect& uv) {
  // A hair inside the edges, so a rectangle ending exactly on a texel border takes no texel beyond.
  constexpr float kHair = 1e-4f;
  auto column = [&](float u, bool ceil) {
    const float t = u * static_cast<float>(plane.width);
    return std::clamp(static_cast<int>(ceil ? std::ceil(t - kHair) : std::floor(t + kHair)), 0, plane.width);
  };
  auto row = [&](float v, bool ceil) {
    const float t = v * static_cast<float>(plane.height);
    return std::clamp(static_cast<int>(ceil ? std::ceil(t - kHair) : std::floor(t + kHair)), 0, plane.height);
  };
  const float u0 = std::min(uv.x, uv.x + uv.width), u1 = std::max(uv.x, uv.x + uv.width);
  const float v0 = std::min(uv.y, uv.y + uv.height), v1 = std::max(uv.y, uv.y + uv.height);
  return {column(u0, false), row(v0, false), column(u1, true), row(v1, true)};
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
  const float u0 = std::min(uv.x, uv.x + uv.width), u1 = std::max(uv.x, uv.x + uv.width);
  const float v0 = std::min(uv.y, uv.y + uv.height), v1 = std::max(uv.y, uv.y + uv.height);
  const float x0 = std::max(u0, (static_cast<float>(shown.x0) - reach) / w);
  const float x1 = std::min(u1, (static_cast<float>(shown.x1) + reach) / w);
  const float y0 = std::max(v0, (static_cast<float>(shown.y0) - reach) / h);
  const float y1 = std::min(v1, (static_cast<float>(shown.y1) + reach) / h);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

}  // namespace asedio
