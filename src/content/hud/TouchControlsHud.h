// The match HUD's touch movement controls: the static and the dynamic joystick and the dual-control
// touch pad, one shown at a time by the layout in force.
#pragma once

#include "player/PositionJoystick.h"

namespace asedio {

class World;
class SceneObject;
class TouchController;

// Names tests and tools look the controls up by.
namespace touch_names {
inline constexpr const char* kCanvas = "HudControles";
inline constexpr const char* kStaticJoystick = "JoystickFijo";  // the zone; the stick is its child
inline constexpr const char* kStaticStick = "JoystickFijoStick";
inline constexpr const char* kDynamicJoystick = "JoystickMovil";  // the whole left half
inline constexpr const char* kDynamicBase = "JoystickMovilBase";
inline constexpr const char* kDynamicStick = "JoystickMovilStick";
inline constexpr const char* kTouchPad = "ControlDualPad";
}  // namespace touch_names

struct TouchControlsTuning {
  // Screen pixels of thumb travel that make a full axis, for both joysticks. [Limit: >= 1; a smaller
  // value is refused with an error line and 100 used]
  int movementRange = PositionJoystick::kDefaultMovementRange;
};

// Builds the controls on a canvas of their own beneath every other (the pause control's included),
// so any HUD element or panel over them takes its touches first, and hands the movement axes to the
// one the kit's touch `controller` (the match hub's `controllerTouch`) selects, from the first tick
// on. The touch pad is the kit controller itself; the HUD only shows where it reads. Without a
// controller no control is shown. A run played with mouse and keyboard (ControlScheme) gets the
// canvas hidden for good. Returns the canvas.
SceneObject& buildTouchControlsHud(World& world, TouchController* controller, const TouchControlsTuning& tuning = {});

}  // namespace asedio
