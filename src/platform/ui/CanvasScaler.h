// CanvasScaler: keeps a canvas laid out for a reference resolution on any screen size.
//
// The scale factor blends the width ratio and the height ratio of the screen to the reference
// resolution in log space (0 = match width, 1 = match height, 0.5 = halfway), so a 1280x720 layout
// on a 2560x1440 screen scales by 2 whatever the match, and on a wider screen a match of 1 keeps
// the height fitting.
#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Component.h"

namespace asedio {

class CanvasScaler : public Component {
 public:
  glm::vec2 referenceResolution{1280.f, 720.f};  // canvas units the layout was made for. [Limit: > 0]
  float matchWidthOrHeight = 0.f;                 // 0 width … 1 height; outside 0-1 is clamped

  // Screen pixels per canvas unit for a screen of that many pixels. [Limit: screen > 0]
  float scaleFactorFor(glm::vec2 screenSize) const;
};

}  // namespace asedio
