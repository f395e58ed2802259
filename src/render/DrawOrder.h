// DrawOrder: the order the 3D view's surfaces are drawn in. A software rasteriser spends most of a
// frame shading, and the depth test spares a fragment its shading only when what covers it was drawn
// first; so solid surfaces go nearest first, the floors and ceilings of the storey the eye is in after
// everything standing on or hanging from them, and surfaces with holes last.
#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Bounds.h"

namespace asedio {

struct DrawRank {
  bool cutout = false;     // has holes: shades before its depth test, so it cannot spare anything
  bool aroundEye = false;  // wholly above or below the eye and spanning it: a floor, a ceiling, the ground
  float distance2 = 0.f;   // from the eye to the nearest point of its box, squared
};

// Where a surface whose box is `box` goes, seen from `eye`. Nearness is to the closest point of the
// box, not its middle: the yard's ground lies under the eye wherever its middle is. The ground and
// the floor under the eye are that near yet hide only what is beneath them, and everything in the
// room stands on them, so they come after the rest, nearest first among themselves.
DrawRank drawRank(const glm::vec3& eye, const Bounds& box, bool cutout);

// Whether `a` is drawn before `b`.
bool drawnBefore(const DrawRank& a, const DrawRank& b);

}  // namespace asedio
