// LookTurn: the one rule for how far a look input turns the view, shared by every look reader.
//
// Look input comes in look units per frame: the "Mouse X"/"Mouse Y" axes (the desktop bindings turn
// 10 pixels of mouse motion into 1 unit) and touch drags, scaled the same way so a sensitivity feels
// alike on glass and on a mouse. Units become degrees by the sensitivity: at the stored default of
// 10 one unit turns 2 degrees, so a 10-pixel drag turns the view 2 degrees; double the sensitivity
// turns twice as far. Right and up are positive; the vertical sign is -1 for inverted look.
#pragma once

#include <glm/vec2.hpp>

namespace asedio {

class VirtualInput;

// The sensitivity a fresh touch input starts with, and what the player uses with no touch input.
inline constexpr float kDefaultLookSensitivity = 10.f;
// Degrees one look unit turns per point of sensitivity.
inline constexpr float kLookDegreesPerUnit = 0.2f;
// Look units per pixel of touch drag; matches the desktop mouse's kDefaultLookUnitsPerPixel.
inline constexpr float kTouchLookUnitsPerPixel = 0.1f;

struct LookTurn {
  float yawDegrees = 0.f;    // positive turns right
  float pitchDegrees = 0.f;  // positive looks up
  bool isZero() const { return yawDegrees == 0.f && pitchDegrees == 0.f; }
};

// [sensitivity: >= 0] [verticalSign: 1 or -1]
LookTurn lookTurnFor(glm::vec2 lookUnits, float sensitivity, float verticalSign);

// This frame's "Mouse X"/"Mouse Y", in look units.
glm::vec2 lookAxes(const VirtualInput& input);

}  // namespace asedio
