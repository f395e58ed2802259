// ShownTexels: which texels of a picture show at all (opacity above zero), so the fully transparent
// margins of sprites and zombie frames can be left out of the quads that draw them. The pixels drawn
// are the same; a software rasteriser just shades and blends fewer of them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/ui/Rect.h"

namespace asedio {

// A texture's opacity, one byte a texel, row 0 at the bottom as GL takes it.
struct AlphaPlane {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> alpha;
};

// Texels [x0, x1) x [y0, y1).
struct TexelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  friend bool operator==(const TexelBox&, const TexelBox&) = default;
};

// `r` with its size made positive (a rectangle may run right to left or top to bottom).
Rect ordered(const Rect& r);

// Where `keep` lies inside `span`, as fractions of `span` from its first corner (0..1 each way, cut
// to it); nothing when they do not overlap. Either may run backwards; a span of no width or height
// is kept whole that way.
std::optional<Rect> keptFraction(const Rect& span, const Rect& keep);

// The texels a rectangle of texture coordinates covers, inside the texture.
TexelBox texelsUnder(const AlphaPlane& plane, const Rect& uv);

// The smallest box inside `within` holding every texel that shows; empty when none does.
TexelBox shownTexels(const AlphaPlane& plane, const TexelBox& within);

// The part of `uv` a picture drawn from `shown` needs: the shown texels grown by the filter's reach
// (further when the rectangle is drawn over fewer pixels than it has texels, as mip levels then
// blend wider), kept inside `uv`. `drawnPixels` is how many screen pixels `uv` spans across and up.
Rect shownUv(const AlphaPlane& plane, const Rect& uv, const TexelBox& shown, glm::vec2 drawnPixels);

}  // namespace asedio
