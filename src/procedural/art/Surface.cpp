// Surface: brick courses with alternate rows shifted half a brick, and wrapped cellular noise.
#include "procedural/art/Surface.h"

#include <algorithm>
#include <cmath>

#include "procedural/art/Noise.h"

namespace asedio {

// For tile 256, 8 rows and 4 bricks a row, the point (240, 40) is in row 1, shifted by 32. 272
// wraps to 16, so it lies in column 0 with u = 0.25, edge = 8 and id = 97. The fmod joins the two
// halves of a brick cut by the tile's border.
BrickCell brickAt(float x, float y, int tile, int rows, int perRow) {
  const float rowH = static_cast<float>(tile) / static_cast<float>(rows);
  const float brickW = static_cast<float>(tile) / static_cast<float>(perRow);
  const int row = static_cast<int>(std::floor(y / rowH));
  const float shift = (row % 2) ? brickW * 0.5f : 0.f;
  const float bx = std::fmod(x + shift, static_cast<float>(tile));
  const int col = static_cast<int>(std::floor(bx / brickW));
  const float lx = bx - static_cast<float>(col) * brickW;
  const float ly = y - static_cast<float>(row) * rowH;
  const float edge = std::min({lx, brickW - lx, ly, rowH - ly});
  return {row * 97 + (col % perRow), edge, lx / brickW, ly / rowH};
}

StoneCell stoneAt(float x, float y, int tile, int period, std::uint32_t seed) {
  const float cell = static_cast<float>(tile) / static_cast<float>(period);
  const float gx = x / cell, gy = y / cell;
  const int cx = static_cast<int>(std::floor(gx)), cy = static_cast<int>(std::floor(gy));
  StoneCell best{1e9f, 1e9f, 0};
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int nx = cx + dx, ny = cy + dy;
      // The double remainder brings negatives into range: -1 with period 8 becomes 7. Only the
      // hash and id use the wrapped cell; the position keeps nx and ny, so distances stay correct
      // across the seam.
      const int wx = ((nx % period) + period) % period, wy = ((ny % period) + period) % period;
      const float px = static_cast<float>(nx) + 0.15f + 0.7f * latticeHash(wx, wy, seed);
      const float py = static_cast<float>(ny) + 0.15f + 0.7f * latticeHash(wx, wy, seed + 7u);
      const float d = std::hypot(gx - px, gy - py);
      if (d < best.f1) {
        // The former nearest point becomes the second nearest, so it must be saved before f1 is
        // overwritten.
        best.f2 = best.f1;
        best.f1 = d;
        best.id = static_cast<std::uint32_t>(wy * period + wx);
      } else if (d < best.f2) {
        best.f2 = d;
      }
    }
  }
  return best;
}

}  // namespace asedio
