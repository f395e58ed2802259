// ScreenTouch: which half of the screen a touch landed on, and whether the UI has claimed it.
//
// The touch build splits the glass: the left half moves (touch controller), the right half looks
// (touch input). A touch that lands on a UI element (the fire button, a pause control) belongs to
// that element, never to the stick or the look pad, so pressing fire does not also turn the view.
#pragma once

#include <glm/vec2.hpp>

namespace asedio {

class World;

enum class ScreenHalf { Left, Right };

// True when `screenPoint` (pixels, origin bottom-left) lies on `half` of the screen and no UI
// element takes a pointer there.
bool isFreeTouchOn(World& world, glm::vec2 screenPoint, ScreenHalf half);

}  // namespace asedio
