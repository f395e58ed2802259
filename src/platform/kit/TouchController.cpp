// TouchController: following the movement finger and turning it into the two movement axes.
#include "platform/kit/TouchController.h"

#include <cassert>
#include <string>

#include <glm/glm.hpp>

#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"
#include "platform/kit/ScreenTouch.h"

namespace asedio {

// A change of layout publishes the zeroed axes at once, so readers don't see the old layout's
// values until the next onFrame. Setting the current type again returns true and leaves the finger
// in use alone.
bool TouchController::setType(int newType) {
  if (!isKnownType(newType)) {
    log().error("TouchController: type " + std::to_string(newType) +
                " is not a controller type; use 0 (dynamic joystick), 1 (static joystick) or 2 (touch pad). "
                "Keeping " + std::to_string(type));
    return false;
  }
  if (newType == type) return true;
  type = newType;
  letGo();
  publish();
  return true;
}

// Each registration result is kept per axis, because publish and onDisable may touch only the
// names this control got.
void TouchController::onEnable() {
  VirtualInput& input = world().virtualInput();
  ownsHorizontal_ = input.registerAxis(horizontalAxisName);
  ownsVertical_ = input.registerAxis(verticalAxisName);
  letGo();
}

void TouchController::onDisable() {
  VirtualInput& input = world().virtualInput();
  if (ownsHorizontal_) input.removeAxis(horizontalAxisName);
  if (ownsVertical_) input.removeAxis(verticalAxisName);
  // With both flags down, publish writes nothing, so a setType call while disabled leaves the axes
  // alone.
  ownsHorizontal_ = ownsVertical_ = false;
  letGo();
}

bool TouchController::takes(glm::vec2 point) const {
  if (!isFreeTouchOn(world(), point, ScreenHalf::Left)) return false;
  if (type == StaticJoystick) return glm::distance(point, staticCenter) <= grabRadius;
  return true;
}

// With movementRange 100, a finger 30 right and 40 up of the centre gives (0.3, 0.4); at 300 and
// 400 the offset (3, 4) has length 5 and becomes (0.6, 0.8).
glm::vec2 TouchController::stickAxes(glm::vec2 finger) const {
  assert(movementRange > 0.f && "a stick needs some travel");
  glm::vec2 offset = (finger - center_) / movementRange;
  const float length = glm::length(offset);
  // Dividing only above length 1 keeps small offsets proportional and avoids 0/0 when the finger
  // is on the centre.
  if (length > 1.f) offset /= length;
  return offset;
}

// Resets only this object's state; the virtual axes keep their old values until publish runs.
void TouchController::letGo() {
  finger_ = -1;
  center_ = thumb_ = staticCenter;
  axes_ = glm::vec2(0.f);
}

void TouchController::publish() {
  VirtualInput& input = world().virtualInput();
  if (ownsHorizontal_) input.setAxis(horizontalAxisName, axes_.x);
  if (ownsVertical_) input.setAxis(verticalAxisName, axes_.y);
}

void TouchController::onFrame() {
  if (!isKnownType(type)) {
    if (reportedType_ != type) {
      log().error("TouchController: type " + std::to_string(type) +
                  " is not a controller type; use 0 (dynamic joystick), 1 (static joystick) or 2 (touch pad)");
      reportedType_ = type;
    }
    letGo();
    publish();
    return;
  }

  const Input& input = world().input();
  const Touch* held = nullptr;
  for (std::size_t i = 0; i < input.touchCount() && !held; ++i) {
    const Touch& t = input.touch(i);
    if (t.id == finger_) held = &t;
  }
  if (!held && finger_ >= 0) letGo();  // gone without an end we saw (focus lost)
  // Runs only when no finger is held. Needing Began keeps out a finger that was already down
  // elsewhere and slid in.
  for (std::size_t i = 0; i < input.touchCount() && !held; ++i) {
    const Touch& t = input.touch(i);
    const glm::vec2 landed = t.position - t.delta;  // a Began touch's delta runs from where it landed
    if (t.phase != TouchPhase::Began || !takes(landed)) continue;
    held = &t;
    finger_ = t.id;
    center_ = type == DynamicJoystick ? landed : staticCenter;
  }

  // A touch adopted above may already be Ended, and then it leaves the axes at 0.
  if (!held || held->phase == TouchPhase::Ended) {
    letGo();
  } else if (type == TouchPad) {
    center_ = thumb_ = held->position;
    axes_ = glm::clamp(held->delta * padUnitsPerPixel, glm::vec2(-1.f), glm::vec2(1.f));
  } else {
    axes_ = stickAxes(held->position);
    // Built from the shortened axes, so the thumb stays within movementRange of the centre however
    // far the finger strays.
    thumb_ = center_ + axes_ * movementRange;
  }
  publish();
}

}  // namespace asedio
