// LookTurn: look units to degrees, and reading the look axes.
#include "platform/kit/LookTurn.h"

#include "platform/input/VirtualInput.h"
#include "platform/input/VirtualInputNames.h"

namespace asedio {

LookTurn lookTurnFor(glm::vec2 lookUnits, float sensitivity, float verticalSign) {
  const float degreesPerUnit = sensitivity * kLookDegreesPerUnit;
  return {lookUnits.x * degreesPerUnit, lookUnits.y * degreesPerUnit * verticalSign};
}

glm::vec2 lookAxes(const VirtualInput& input) { return {input.getAxis(kMouseX), input.getAxis(kMouseY)}; }

}  // namespace asedio
