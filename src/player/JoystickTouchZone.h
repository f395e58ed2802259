// JoystickTouchZone: the patch of screen that hands one finger to a PositionJoystick.
//
// A stick on its own is only as big as its thumb; the zone is the wider area a finger may land on.
// The first finger that lands in the zone drives the stick until it lifts; fingers that land while
// it is held are ignored, so a second thumb brushing the zone cannot yank the stick away.
//  - without followFinger (the static joystick): the stick stays where it stands and jumps toward
//    the finger at once, as if the finger had been dragged there from the rest point;
//  - with followFinger (the dynamic joystick): the stick and its base first move to where the
//    finger landed, which becomes the rest point, and go back to their home when it lifts.
// The zone is a UI element under the stick (a raycast target); the stick's own graphics should let
// pointers through so that every touch of this control comes through the zone.
#pragma once

#include <climits>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "player/PositionJoystick.h"

namespace asedio {

class JoystickTouchZone : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
 public:
  Ref<PositionJoystick> joystick;
  // The ring drawn around the stick's rest point; moved with it when followFinger is set. Optional.
  Ref<RectTransform> base;
  bool followFinger = false;

  bool isHeld() const { return finger_ != kNoFinger; }

  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  // Hidden while held (a layout switch): the finger is let go and the stick goes home.
  void onDisable() override;

 private:
  // kMousePointerId is -1 and fingers are never negative, so this is no pointer at all.
  static constexpr int kNoFinger = INT_MIN;

  void letGo();

  int finger_ = kNoFinger;
  glm::vec3 home_{0.f};
};

}  // namespace asedio
