// TouchInput: the kit's touch look input — how fast a drag turns the view and which way it pitches.
#pragma once

#include "platform/core/Component.h"

namespace asedio {

class TouchInput : public Component {
 public:
  // Degrees of turn per unit of drag; the match hands over the stored setting before its first tick.
  float lookSensitivity = 10.f;
  bool invertLook = false;
  // The sign the vertical drag is multiplied by; kept in step with invertLook by setInvertLook.
  float verticalLookSign = 1.f;

  void setLookSensitivity(float sensitivity) { lookSensitivity = sensitivity; }
  // Stores the flag and applies it at once, so the very next drag already pitches the new way.
  void setInvertLook(bool inverted) {
    invertLook = inverted;
    verticalLookSign = inverted ? -1.f : 1.f;
  }
};

}  // namespace asedio
