// Keyboard and mouse feeding the virtual input layer, so desktop play reads the same names as touch.
//
// Call once per frame after Input::beginFrame and VirtualInput::beginFrame. Everything is written to
// the device layer of VirtualInput, never to entries an on-screen control registered, so the two do
// not fight: while a movement key is held the keyboard's -1/0/1 wins, and when none is held the
// on-screen stick's value shows through again; "Fire1" is held while the mouse button or an on-screen
// fire button holds it. Opposite keys held together cancel to 0.
//   "Horizontal": D or Right is +1, A or Left is -1.
//   "Vertical":   W or Up is +1,    S or Down is -1.
//   "Fire1":      held while `leftMouseHeld`.
//   "Mouse X"/"Mouse Y": this frame's mouse delta times `lookUnitsPerPixel` (Input's delta is y-up,
//                        so moving the mouse up looks up).
#pragma once

#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"

namespace asedio {

// Look-axis units per pixel of mouse motion; 10 pixels of motion reads as 1.
inline constexpr float kDefaultLookUnitsPerPixel = 0.1f;

void applyDesktopBindings(const Input& input, bool leftMouseHeld, VirtualInput& out,
                          float lookUnitsPerPixel = kDefaultLookUnitsPerPixel);

}  // namespace asedio
