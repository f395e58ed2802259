// AnimationClip: a named stretch of time with a wrap mode and the marks (clip events) on it.
//
// A clip is content, made by a scene builder and shared (shared_ptr) by every clip player that lists
// it, templates and their copies alike; per-player state (time, speed, playing) lives in the player's
// AnimationState. Events are kept in time order; two marks at the same time fire in the order they
// were added. Add events while building: a clip that gains marks while playing sees them from the
// next frame on.
#pragma once

#include <cassert>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/anim/ClipEvent.h"
#include "platform/anim/WrapMode.h"

namespace asedio {

class AnimationClip {
 public:
  // [length: seconds at speed 1, > 0] [frameRate: frames a second, > 0]
  AnimationClip(std::string name, float length, WrapMode wrapMode = WrapMode::Once, float frameRate = 60.f);
  static std::shared_ptr<AnimationClip> create(std::string name, float length, WrapMode wrapMode = WrapMode::Once,
                                               float frameRate = 60.f);

  std::string name;
  float length;        // seconds at speed 1 [Limit: > 0]
  WrapMode wrapMode;   // copied into each clip state when the clip is added to a player
  float frameRate;     // frames a second the clip's pictures were authored at; the renderer samples with it

  const std::vector<ClipEvent>& events() const { return events_; }

  // Inserts in time order. [Limit: event.time within 0 - length; event.handler set]
  AnimationClip& addEvent(ClipEvent event);

  // A mark calling any operation on the receiving object.
  AnimationClip& bindEvent(float time, std::string functionName, std::function<void(SceneObject&)> operation);

  // A mark calling `method` on the receiving object's component of type T:
  //   clip->addEvent<MovimientoZombi>(0.8f, "EstamosFuera", &MovimientoZombi::EstamosFuera);
  template <class T>
  AnimationClip& addEvent(float time, std::string functionName, void (T::*method)()) {
    return addEvent(ClipEvent{time, std::move(functionName), {}, ClipEvent::call<T>(method)});
  }

  // The same with an argument (int, float or string) fixed now and passed at each firing.
  template <class T, class P, class A>
  AnimationClip& addEvent(float time, std::string functionName, void (T::*method)(P), A&& argument) {
    using Value = std::remove_cvref_t<P>;
    Value value(std::forward<A>(argument));
    ClipEventArgument kept = ClipEvent::argumentOf(value);
    return addEvent(ClipEvent{time, std::move(functionName), std::move(kept), ClipEvent::call<T>(method, std::move(value))});
  }

  void clearEvents() { events_.clear(); }

 private:
  std::vector<ClipEvent> events_;
};

using AnimationClipRef = std::shared_ptr<AnimationClip>;

}  // namespace asedio
