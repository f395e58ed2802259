// TouchController: the kit's on-screen movement control and which of its three layouts is in use.
#pragma once

#include "platform/core/Component.h"

namespace asedio {

class TouchController : public Component {
 public:
  static constexpr int DynamicJoystick = 0;
  static constexpr int StaticJoystick = 1;
  static constexpr int TouchPad = 2;

  // 0 dynamic joystick, 1 static joystick, 2 touch pad.
  int type = DynamicJoystick;

  void setType(int newType) { type = newType; }
};

}  // namespace asedio
