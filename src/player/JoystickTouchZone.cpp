// JoystickTouchZone: passing one finger's down, drags and up on to the stick.
#include "player/JoystickTouchZone.h"

namespace asedio {

void JoystickTouchZone::OnPointerDown(const PointerEventData& data) {
  PositionJoystick* stick = joystick.get();
  if (isHeld() || !stick || !stick->isActiveAndEnabled()) return;
  finger_ = data.pointerId;
  if (followFinger) {
    home_ = stick->m_StartPos;
    stick->reposition(data.position);
    if (base) base->setScreenPosition(data.position);
  }
  stick->OnPointerDown(data);
  // A finger that lands beside the thumb takes it at once rather than at its first move.
  stick->OnDrag(data);
}

void JoystickTouchZone::OnDrag(const PointerEventData& data) {
  if (data.pointerId != finger_) return;
  if (PositionJoystick* stick = joystick.get()) stick->OnDrag(data);
}

void JoystickTouchZone::OnPointerUp(const PointerEventData& data) {
  if (data.pointerId != finger_) return;
  if (PositionJoystick* stick = joystick.get()) stick->OnPointerUp(data);
  letGo();
}

void JoystickTouchZone::onDisable() {
  if (!isHeld()) return;
  // The stick may stay on screen without its zone; it must not keep steering with the last value.
  if (PositionJoystick* stick = joystick.get()) stick->OnPointerUp(PointerEventData{});
  letGo();
}

void JoystickTouchZone::letGo() {
  finger_ = kNoFinger;
  if (!followFinger) return;
  if (PositionJoystick* stick = joystick.get()) stick->reposition({home_.x, home_.y});
  if (base) base->setScreenPosition({home_.x, home_.y});
}

}  // namespace asedio
