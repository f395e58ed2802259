// The checkerboard shown in place of an unknown texture.
#include "render/Checkerboard.h"

#include <cassert>

namespace asedio {

std::shared_ptr<const Picture> checkerboardPicture(int size, int cells) {
  assert(size >= 2 && cells >= 1 && "a checkerboard needs at least two pixels and one cell");
  auto picture = std::make_shared<Picture>();
  picture->width = size;
  picture->height = size;
  picture->rgba.resize(static_cast<std::size_t>(size * size * 4));
  // Integer division gives 0 when there are more cells than pixels (4 / 8), and the loops divide
  // by this, so it is held to at least 1; the defaults give 64 / 8 = 8.
  const int cell = size / cells > 0 ? size / cells : 1;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Even sums are magenta: with cell 8, pixel (8, 0) gives 1 + 0 and is grey.
      const bool dark = ((x / cell) + (y / cell)) % 2 == 0;
      std::uint8_t* p = &picture->rgba[static_cast<std::size_t>((y * size + x) * 4)];
      p[0] = dark ? 200 : 110;
      p[1] = dark ? 40 : 110;
      p[2] = dark ? 200 : 110;
      p[3] = 255;
    }
  }
  return picture;
}

}  // namespace asedio
