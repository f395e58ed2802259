// TouchInput: gathering the look from the axes and right-half drags, and turning the player.
#include "platform/kit/TouchInput.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"
#include "platform/kit/FirstPersonController.h"
#include "platform/kit/ScreenTouch.h"

namespace asedio {

bool TouchInput::setLookSensitivity(float sensitivity) {
  if (!std::isfinite(sensitivity) || sensitivity < 0.f) {
    log().error("TouchInput: look sensitivity " + std::to_string(sensitivity) +
                " refused; give a finite value of 0 or more (10 is the default). Keeping " +
                std::to_string(lookSensitivity));
    return false;
  }
  lookSensitivity = sensitivity;
  return true;
}

void TouchInput::findController() {
  if (controller) return;
  controller = getComponentInParent<FirstPersonController>();
  if (!controller) controller = world().findFirst<FirstPersonController>();
}

void TouchInput::attach() {
  if (controller && isActiveAndEnabled()) controller->lookInput = this;
}

void TouchInput::onCreate() { findController(); }

void TouchInput::onEnable() {
  findController();
  attach();
}

// A player built after this input (outside a build scope) is picked up before the first tick.
void TouchInput::onStart() {
  findController();
  attach();
}

void TouchInput::onDisable() {
  if (controller && controller->lookInput.get() == this) controller->lookInput.reset();
  lookFingers_.clear();
  lastLook_ = glm::vec2(0.f);
}

glm::vec2 TouchInput::gatherDrags() {
  const Input& input = world().input();
  std::vector<int> stillDown;
  glm::vec2 dragged{0.f};
  for (std::size_t i = 0; i < input.touchCount(); ++i) {
    const Touch& t = input.touch(i);
    const bool known = std::find(lookFingers_.begin(), lookFingers_.end(), t.id) != lookFingers_.end();
    const bool adopted = !known && t.phase == TouchPhase::Began && isFreeTouchOn(world(), t.position - t.delta, ScreenHalf::Right);
    if (!known && !adopted) continue;
    dragged += t.delta;
    if (t.phase != TouchPhase::Ended) stillDown.push_back(t.id);
  }
  // Fingers the input no longer reports (released while the window lost focus) simply drop out.
  lookFingers_ = std::move(stillDown);
  return dragged * kTouchLookUnitsPerPixel;
}

void TouchInput::onFrame() {
  lastLook_ = lookAxes(world().virtualInput()) + gatherDrags();
  if (!controller) return;
  if (!controller->lookInput) attach();  // the input that held the player has gone
  if (controller->lookInput.get() != this) return;  // another input turns this player
  controller->turnView(turnFor(lastLook_));
}

}  // namespace asedio
