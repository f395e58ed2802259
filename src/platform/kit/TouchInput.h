// TouchInput: the kit's look input — how far a look turns the view, and which way it pitches.
//
// Each frame it gathers the look: the look axes ("Mouse X"/"Mouse Y", which the desktop mouse
// feeds) plus every finger that went down on the free right half of the screen (see ScreenTouch.h),
// dragged pixels scaled by kTouchLookUnitsPerPixel. A finger stays a look finger until it lifts,
// even if it slides onto the left half. The sum becomes degrees by lookTurnFor with this input's
// sensitivity and vertical sign, and turns the controller: yaw on the player's body, pitch on its
// camera. The controller decides whether it may turn (not after the death hook, not while paused),
// so the same input moves nothing once the player is dead.
//
// While enabled it is the controller's look input: the controller stops reading the look axes on
// its own, so sensitivity and inversion apply to mouse look as well as to drags.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/kit/FirstPersonController.h"
#include "platform/kit/LookTurn.h"

namespace asedio {


class TouchInput : public Component {
 public:
  // Look sensitivity: at 10 one look unit (10 pixels of drag) turns 2 degrees; the match hands over
  // the stored setting before its first tick. [Limit: >= 0, finite]
  float lookSensitivity = kDefaultLookSensitivity;
  bool invertLook = false;
  // The sign the vertical look is multiplied by; kept in step with invertLook by setInvertLook.
  float verticalLookSign = 1.f;
  // The player this input turns; found at creation on this object or above it, else the scene's
  // first player controller, when the scene leaves it empty.
  Ref<FirstPersonController> controller;

  // Refuses a negative or non-finite value with an error line; the old sensitivity stays.
  bool setLookSensitivity(float sensitivity);
  // Stores the flag and applies it at once, so the very next drag already pitches the new way.
  void setInvertLook(bool inverted) {
    invertLook = inverted;
    verticalLookSign = inverted ? -1.f : 1.f;
  }

  // How far `lookUnits` turn the view with this input's settings.
  LookTurn turnFor(glm::vec2 lookUnits) const { return lookTurnFor(lookUnits, lookSensitivity, verticalLookSign); }
  // The look gathered in the last frame, in look units (axes plus drags).
  glm::vec2 lastLook() const { return lastLook_; }
  // Fingers currently turning the view.
  int lookFingerCount() const { return static_cast<int>(lookFingers_.size()); }

  void onCreate() override;
  void onEnable() override;
  void onStart() override;
  void onFrame() override;
  void onDisable() override;

 private:
  void findController();
  void attach();
  // Follows this frame's touches: adopts new fingers on the right half, drops lifted ones, and
  // returns the look units they dragged.
  glm::vec2 gatherDrags();

  std::vector<int> lookFingers_;
  glm::vec2 lastLook_{0.f};
};

}  // namespace asedio
