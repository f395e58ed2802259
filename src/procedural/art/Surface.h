// Building blocks of the tiling scenery textures: a per-pixel painter, brick courses and stone cells,
// all repeating exactly over the tile so a wall shows no seam.
#pragma once

#include <cstdint>

#include "procedural/art/PaintCanvas.h"

namespace asedio {

// A square tile of `size` pixels whose every pixel is f(x, y) (pixel coordinates, y up).
template <class F>
Picture paintSurface(int size, F f) {
  PaintCanvas canvas(size, size);
  canvas.shade([&](int x, int y, Colour) { return f(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f); });
  return canvas.toPicture();
}

// Where a pixel falls in running-bond courses of `perRow` bricks and `rows` courses over the tile.
struct BrickCell {
  int id;          // distinct per brick, wraps with the tile
  float edge;      // pixels to the nearest mortar line (0 on it)
  float u, v;      // position inside the brick, 0-1
};
BrickCell brickAt(float x, float y, int tile, int rows, int perRow);

// Cellular noise over `period` cells a tile: the distances to the nearest and second nearest feature
// points (in cell units) and the nearest one's id. F2 - F1 is small along the cracks between stones.
struct StoneCell {
  float f1;
  float f2;
  std::uint32_t id;
};
StoneCell stoneAt(float x, float y, int tile, int period, std::uint32_t seed);

}  // namespace asedio
