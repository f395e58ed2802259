// TouchLayoutSwitch: shows the on-screen movement control of the layout in force, and only that one.
//
// The layout in force is the kit touch controller's type: the match hub sets it from the stored
// setting before the first tick, and the pause menu's layout cycle changes it at any moment, paused
// or not. Each frame the switch brings the HUD in line with it:
//   0 dynamic joystick → `dynamicJoystick` shown;
//   1 static joystick  → `staticJoystick` shown;
//   2 touch pad        → `touchPad` shown, and the kit controller itself reads the pad.
// The movement axes can have only one owner, so the kit controller is enabled only for the touch pad
// (and for a type it does not know, which it reports and answers with 0s, as before); for the two
// joysticks it is disabled and the joystick takes "Horizontal" and "Vertical". Whatever is hidden
// lets go of its axes before the newcomer registers them. Device input (keyboard, bot) is a separate
// layer of the virtual input and reads through whichever control is shown.
// Without a controller the switch does nothing and the HUD stays as the scene built it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/kit/TouchController.h"

namespace asedio {

class TouchLayoutSwitch : public Component {
 public:
  Ref<TouchController> controller;
  Ref<SceneObject> dynamicJoystick;
  Ref<SceneObject> staticJoystick;
  Ref<SceneObject> touchPad;

  // The kit type last shown, or -1 before the first frame and without a controller.
  int shownType() const { return shownType_; }

  // Once the hub has applied the stored layout (its start runs before this one's).
  void onStart() override;
  void onFrame() override;

 private:
  void apply();

  int shownType_ = -1;
};

}  // namespace asedio
