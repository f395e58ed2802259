// ScreenTouch: the screen-half and UI test for touches.
#include "platform/kit/ScreenTouch.h"

#include "platform/core/World.h"
#include "platform/ui/UiSystem.h"

namespace asedio {

bool isFreeTouchOn(World& world, glm::vec2 screenPoint, ScreenHalf half) {
  UiSystem& ui = world.system<UiSystem>();
  const bool onLeft = screenPoint.x < ui.screenSize().x * 0.5f;
  if (onLeft != (half == ScreenHalf::Left)) return false;
  return ui.hitTest(screenPoint) == nullptr;
}

}  // namespace asedio
