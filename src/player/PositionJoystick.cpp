// PositionJoystick: following the finger within the stick's square and writing the two axes.
#include "player/PositionJoystick.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/input/VirtualInput.h"
#include "platform/ui/RectTransform.h"

namespace asedio {

// Turns finger drags into axis values between -1 and 1. onEnable takes the stick's current place
// as the rest point, fixes which axes are in use and registers them. The pointer handlers then
// move the stick and hand its new position to UpdateVirtualAxes, which subtracts the rest point
// and divides by MovementRange. m_StartPos is the common origin of these steps, so onEnable has to
// run before a drag. onDisable puts the stick back and gives the axes up.
void PositionJoystick::VirtualAxis::Register(VirtualInput& input, std::string axisName) {
  name = std::move(axisName);
  registered = input.registerAxis(name);
}

void PositionJoystick::VirtualAxis::Update(VirtualInput& input, float value) const {
  if (registered) input.setAxis(name, value);
}

void PositionJoystick::VirtualAxis::Remove(VirtualInput& input) {
  if (registered) input.removeAxis(name);
  registered = false;
}

RectTransform* PositionJoystick::rect() const { return getComponent<RectTransform>(); }

glm::vec2 PositionJoystick::stickPosition() const {
  const RectTransform* r = rect();
  return r ? r->screenPosition() : glm::vec2(0.f);
}

void PositionJoystick::moveStick(glm::vec3 to) {
  if (RectTransform* r = rect()) r->setScreenPosition({to.x, to.y});
}

bool PositionJoystick::validateMovementRange() {
  if (MovementRange >= 1) return true;
  log().error("PositionJoystick on \"" + object().name + "\": MovementRange " + std::to_string(MovementRange) +
              " refused; it is the pixels of travel that make a full axis and must be at least 1. Using " +
              std::to_string(kDefaultMovementRange) + ".");
  // Overwriting the field means a bad value is logged once, and callers that ignore the result can
  // go on to divide by it.
  MovementRange = kDefaultMovementRange;
  return false;
}

void PositionJoystick::onEnable() {
  validateMovementRange();
  if (!rect()) {
    // Without a place on the screen there is nothing to drag; publishing would only hide the
    // keyboard's or another stick's axes behind a constant 0.
    if (!missingRectReported_) {
      log().error("PositionJoystick on \"" + object().name +
                  "\" has no RectTransform; put it on a UI element. It publishes no axes.");
      missingRectReported_ = true;
    }
    return;
  }
  m_StartPos = glm::vec3(stickPosition(), 0.f);
  // Latched here: OnDrag and onDisable go by these flags, so changing axesToUse on an enabled
  // stick waits for the next onEnable, and the axes removed match those registered.
  m_UseX = axesToUse == AxisOption::Both || axesToUse == AxisOption::OnlyHorizontal;
  m_UseY = axesToUse == AxisOption::Both || axesToUse == AxisOption::OnlyVertical;
  CreateVirtualAxes();
}

void PositionJoystick::CreateVirtualAxes() {
  VirtualInput& input = world().virtualInput();
  // Fresh handles every time: a stick copied from a live one must not believe it holds the
  // original's axes.
  m_HorizontalVirtualAxis = {};
  m_VerticalVirtualAxis = {};
  if (m_UseX) m_HorizontalVirtualAxis.Register(input, horizontalAxisName);
  if (m_UseY) m_VerticalVirtualAxis.Register(input, verticalAxisName);
}

void PositionJoystick::onDisable() {
  moveStick(m_StartPos);
  VirtualInput& input = world().virtualInput();
  if (m_UseX) m_HorizontalVirtualAxis.Remove(input);
  if (m_UseY) m_VerticalVirtualAxis.Remove(input);
}

void PositionJoystick::OnDrag(const PointerEventData& data) {
  const glm::vec2 p = data.position;
  if (p.x == m_StartPos.x && p.y == m_StartPos.y) return;
  // std::clamp lets NaN through, because its comparisons are false for it, and the stick's
  // position and axis values would become NaN.
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
  validateMovementRange();
  // Whole pixels, each axis held apart: the stick moves on a pixel grid inside its square.
  const auto deflection = [range = static_cast<float>(MovementRange)](float offset) {
    // With a range of 100, an offset of 37.8 gives 37 and an axis value of 0.37; -150.2 is held at
    // -100, which gives -1.
    return std::clamp(std::trunc(offset), -range, range);
  };
  const float dx = m_UseX ? deflection(p.x - m_StartPos.x) : 0.f;
  const float dy = m_UseY ? deflection(p.y - m_StartPos.y) : 0.f;
  const glm::vec3 q{m_StartPos.x + dx, m_StartPos.y + dy, m_StartPos.z};
  moveStick(q);
  UpdateVirtualAxes(q);
}

void PositionJoystick::OnPointerUp(const PointerEventData&) {
  moveStick(m_StartPos);
  UpdateVirtualAxes(m_StartPos);
}

void PositionJoystick::OnPointerDown(const PointerEventData&) {}

// Takes a stick position in screen pixels, not an offset, so passing m_StartPos writes 0.
void PositionJoystick::UpdateVirtualAxes(glm::vec3 value) {
  validateMovementRange();
  const float range = static_cast<float>(MovementRange);
  VirtualInput& input = world().virtualInput();
  if (m_UseX) m_HorizontalVirtualAxis.Update(input, (value.x - m_StartPos.x) / range);
  if (m_UseY) m_VerticalVirtualAxis.Update(input, (value.y - m_StartPos.y) / range);
}

void PositionJoystick::reposition(glm::vec2 position) {
  const glm::vec3 at{position.x, position.y, 0.f};
  moveStick(at);
  // Later drags are measured from here; with the old value kept, releasing the stick would throw
  // it back to its former place.
  m_StartPos = at;
}

}  // namespace asedio
