// Reading painted pictures in tests: a pixel, and a region given in texture units as sprites and
// materials name them.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/vec4.hpp>

#include "procedural/art/Picture.h"

namespace asedio::test {

inline glm::vec4 pixelAt(const Picture& p, int x, int y) {
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(x)) * 4;
  return {p.rgba[i] / 255.f, p.rgba[i + 1] / 255.f, p.rgba[i + 2] / 255.f, p.rgba[i + 3] / 255.f};
}

// The pixels of the rectangle at texture offset `u, v` of size `w, h` (0-1 units, origin bottom-left).
struct Region {
  int x0, y0, x1, y1;
};
inline Region regionOf(const Picture& p, float u, float v, float w, float h) {
  return {static_cast<int>(std::lround(u * static_cast<float>(p.width))),
          static_cast<int>(std::lround(v * static_cast<float>(p.height))),
          static_cast<int>(std::lround((u + w) * static_cast<float>(p.width))),
          static_cast<int>(std::lround((v + h) * static_cast<float>(p.height)))};
}

// Share of the region's pixels the test holds, 0-1.
inline float shareWhere(const Picture& p, Region r, const std::function<bool(glm::vec4)>& test) {
  int hits = 0, total = 0;
  for (int y = r.y0; y < r.y1; ++y)
    for (int x = r.x0; x < r.x1; ++x, ++total) hits += test(pixelAt(p, x, y)) ? 1 : 0;
  return total > 0 ? static_cast<float>(hits) / static_cast<float>(total) : 0.f;
}

// Mean per-channel difference of two same-sized regions (0 identical, 1 opposite), alpha included.
inline float regionDifference(const Picture& p, Region a, Region b, bool mirrorB = false) {
  float sum = 0.f;
  int n = 0;
  const int w = std::min(a.x1 - a.x0, b.x1 - b.x0), h = std::min(a.y1 - a.y0, b.y1 - b.y0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const glm::vec4 pa = pixelAt(p, a.x0 + x, a.y0 + y);
      const glm::vec4 pb = pixelAt(p, mirrorB ? b.x0 + w - 1 - x : b.x0 + x, b.y0 + y);
      for (int k = 0; k < 4; ++k) sum += std::abs(pa[k] - pb[k]);
      n += 4;
    }
  }
  return n > 0 ? sum / static_cast<float>(n) : 0.f;
}

inline bool opaque(glm::vec4 c) { return c.a > 0.5f; }

}  // namespace asedio::test
