// The keyboard-and-mouse mapping onto "Horizontal", "Vertical", "Fire1", "Mouse X" and "Mouse Y".
#include "platform/input/DesktopBindings.h"

#include "platform/input/VirtualInputNames.h"

namespace asedio {

namespace {

// +1, -1 or 0 (both or neither side held).
float keyAxis(const Input& input, Key positive, Key positiveAlt, Key negative, Key negativeAlt) {
  const bool plus = input.getKey(positive) || input.getKey(positiveAlt);
  const bool minus = input.getKey(negative) || input.getKey(negativeAlt);
  return static_cast<float>(plus) - static_cast<float>(minus);
}

}  // namespace

void applyDesktopBindings(const Input& input, bool leftMouseHeld, VirtualInput& out, float lookUnitsPerPixel) {
  out.setDeviceAxis(kHorizontal, keyAxis(input, Key::D, Key::Right, Key::A, Key::Left));
  out.setDeviceAxis(kVertical, keyAxis(input, Key::W, Key::Up, Key::S, Key::Down));
  out.setDeviceButton(kFire1, leftMouseHeld);
  const glm::vec2 look = input.mouseDelta() * lookUnitsPerPixel;
  out.setDeviceAxis(kMouseX, look.x);
  out.setDeviceAxis(kMouseY, look.y);
}

}  // namespace asedio
