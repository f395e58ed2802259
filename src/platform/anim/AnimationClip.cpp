// Clips: construction and the time-ordered list of marks.
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace asedio {

AnimationClip::AnimationClip(std::string clipName, float clipLength, WrapMode mode, float rate)
    : name(std::move(clipName)), length(clipLength), wrapMode(mode), frameRate(rate) {
  // A looping advance takes one length off per cycle and falls back to fmod by it, so a zero
  // length would never finish a cycle and would leave the time NaN.
  assert(std::isfinite(length) && length > 0.f && "a clip lasts a positive, finite number of seconds");
  assert(frameRate > 0.f && "a clip's frame rate must be positive");
}

std::shared_ptr<AnimationClip> AnimationClip::create(std::string clipName, float clipLength, WrapMode mode, float rate) {
  return std::make_shared<AnimationClip>(std::move(clipName), clipLength, mode, rate);
}

AnimationClip& AnimationClip::addEvent(ClipEvent event) {
  assert(event.handler && "a clip event needs an operation to call");
  assert(std::isfinite(event.time) && event.time >= 0.f && event.time <= length &&
         "a clip event's time must lie within its clip");
  // upper_bound lands after equal times, so ties keep the order they were added: with marks at 0.5
  // and 1.0, another 0.5 goes in at index 1. The player's scan stops at the first later mark and
  // relies on this sorting.
  auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const ClipEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
  return *this;
}

AnimationClip& AnimationClip::bindEvent(float time, std::string functionName, std::function<void(SceneObject&)> operation) {
  // Checked before wrapping, because the lambda below makes a non-empty handler even around an
  // empty operation, which addEvent's own check would accept.
  assert(operation && "a clip event needs an operation to call");
  ClipEventHandler handler = [op = std::move(operation)](SceneObject& object) {
    op(object);
    // Counts as received whatever the operation finds on the object, so the player logs no missing
    // receiver for these marks.
    return true;
  };
  return addEvent(ClipEvent{time, std::move(functionName), {}, std::move(handler)});
}

}  // namespace asedio
