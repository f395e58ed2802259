// DistanciaVentana: tells the zombies whether the player stands at this window, blocking the jump.
#pragma once

#include "platform/core/Component.h"

namespace asedio {

class DistanciaVentana : public Component {
 public:
  // Free to jump through: nobody stands in the window's volume.
  bool activeJumpWindows = true;

  bool isJumpWindows() const { return activeJumpWindows; }

  void onCreate() override;
  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;
};

}  // namespace asedio
