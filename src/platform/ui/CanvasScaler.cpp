// CanvasScaler's width/height blend.
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace asedio {

float CanvasScaler::scaleFactorFor(glm::vec2 screenSize) const {
  assert(referenceResolution.x > 0.f && referenceResolution.y > 0.f &&
         "canvas scaler reference resolution must be positive on both axes");
  assert(screenSize.x > 0.f && screenSize.y > 0.f && "screen size must be positive");
  // Blending the logs rather than the ratios keeps a match of 0.5 symmetric: a screen twice as
  // wide and half as tall as the reference scales by 1, not by 1.25.
  const float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
  const float logWidth = std::log2(screenSize.x / referenceResolution.x);
  const float logHeight = std::log2(screenSize.y / referenceResolution.y);
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace asedio
