// Noise: an integer hash on wrapped lattice points, smoothstep interpolation and octave sums.
#include "procedural/art/Noise.h"

#include <cassert>
#include <cmath>

namespace asedio {

// Unsigned arithmetic makes overflow wrap instead of being undefined, and negative coordinates
// convert cleanly. The last step keeps the top 24 bits, which a float holds exactly, so the
// largest result is 16777215/16777216 and never rounds up to 1.
float latticeHash(int x, int y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h >> 8) / 16777216.f;
}

float tiledNoise(float x, float y, int period, std::uint32_t seed) { return tiledNoise(x, y, period, period, seed); }

float tiledNoise(float x, float y, int periodX, int periodY, std::uint32_t seed) {
  const float fx = std::floor(x), fy = std::floor(y);
  const float tx = x - fx, ty = y - fy;
  const float sx = tx * tx * (3.f - 2.f * tx), sy = ty * ty * (3.f - 2.f * ty);
  assert(periodX > 0 && (periodX & (periodX - 1)) == 0 && periodY > 0 && (periodY & (periodY - 1)) == 0 &&
         "noise periods are powers of two");
  // Periods are powers of two, so wrapping is a mask (negative lattice points wrap too).
  const int maskX = periodX - 1, maskY = periodY - 1;
  // With a period of 8, x = -0.25 floors to -1 and masks to 7, and its right neighbour wraps to 0.
  // The fractions were taken before wrapping, so tx is still 0.75.
  const int x0 = static_cast<int>(fx) & maskX, y0 = static_cast<int>(fy) & maskY;
  const int x1 = (x0 + 1) & maskX, y1 = (y0 + 1) & maskY;
  const float a = latticeHash(x0, y0, seed), b = latticeHash(x1, y0, seed);
  const float c = latticeHash(x0, y1, seed), d = latticeHash(x1, y1, seed);
  return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

float tiledFbm(float x, float y, int period, int octaves, std::uint32_t seed) {
  return tiledFbm(x, y, period, period, octaves, seed);
}

// Each octave doubles coordinates and periods together, so all repeat over the same tile and the
// periods stay powers of two. The seed step stops octaves sharing a pattern. Dividing by total
// (0.875 for three octaves) restores the range; octaves must be at least 1.
float tiledFbm(float x, float y, int periodX, int periodY, int octaves, std::uint32_t seed) {
  float sum = 0.f, weight = 0.5f, total = 0.f;
  for (int o = 0; o < octaves; ++o) {
    sum += weight * tiledNoise(x, y, periodX, periodY, seed + static_cast<std::uint32_t>(o) * 101u);
    total += weight;
    x *= 2.f;
    y *= 2.f;
    periodX *= 2;
    periodY *= 2;
    weight *= 0.5f;
  }
  return sum / total;
}

float Scatter::next() {
  state_ = state_ * 1664525u + 1013904223u;
  return static_cast<float>(state_ >> 8) / 16777216.f;
}

}  // namespace asedio
