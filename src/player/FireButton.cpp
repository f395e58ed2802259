// FireButton: feeding "Fire1" from pointers that go down and up on the control.
#include "player/FireButton.h"

#include "platform/core/World.h"
#include "platform/input/VirtualInput.h"
#include "platform/input/VirtualInputNames.h"

namespace asedio {

void FireButton::onEnable() {
  dedos_ = 0;
  // A second fire control is refused by the input layer with its own log line; this one stays mute.
  registrado_ = world().virtualInput().registerButton(kFire1);
}

void FireButton::onDisable() {
  if (registrado_) world().virtualInput().removeButton(kFire1);
  registrado_ = false;
  dedos_ = 0;
}

void FireButton::OnPointerDown(const PointerEventData&) {
  if (!registrado_) return;
  if (dedos_++ == 0) world().virtualInput().setButtonDown(kFire1);
}

void FireButton::OnPointerUp(const PointerEventData&) {
  if (!registrado_ || dedos_ == 0) return;
  if (--dedos_ == 0) world().virtualInput().setButtonUp(kFire1);
}

}  // namespace asedio
