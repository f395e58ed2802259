// PositionJoystick: the on-screen thumb stick that publishes its deflection as virtual axes.
//
// The stick is a UI element the player drags. Its position is its RectTransform's pivot in screen
// pixels (origin bottom-left, y up). While enabled it owns up to two virtual axes, "Horizontal" and
// "Vertical" unless the scene names others, and writes them on every drag: the finger's offset from
// the rest point, cut toward zero to whole pixels and held within MovementRange on each axis apart
// (the stick travels in a square of side 2 x MovementRange), over MovementRange. So each value runs
// from -1 to 1, right and up positive, in steps of 1/MovementRange. Lifting the finger springs the
// stick back to the rest point and writes 0.
//
// The rest point is where the stick stands at the moment it is enabled, or where reposition puts it.
// Enabling registers the axes, disabling removes them, so only enabled sticks publish. A stick held
// when it is disabled goes back to its rest point first: otherwise its next enabling would take the
// spot the finger left it at for the rest point, and it would drift a little at every layout switch.
//
// Two controls cannot own one axis name: when the input layer refuses a registration (another
// control holds the name) this stick leaves that axis alone — it neither writes nor removes it.
// MovementRange is also the divisor, so a value below 1 is refused with an error line naming the
// stick and the default 100 is used instead.
#pragma once

#include <cstdint>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"

namespace asedio {

class VirtualInput;
class RectTransform;

class PositionJoystick : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
 public:
  enum class AxisOption : std::int32_t { Both = 0, OnlyHorizontal = 1, OnlyVertical = 2 };

  // A virtual axis the stick created, by name. `registered` says the input layer accepted it; only
  // then does the stick write it or remove it.
  struct VirtualAxis {
    std::string name;
    bool registered = false;

    // Creates and registers `axisName` at 0; refused (the input layer logs why) when it is taken.
    void Register(VirtualInput& input, std::string axisName);
    void Update(VirtualInput& input, float value) const;
    // Unregisters the axis, if this handle holds it, and leaves the handle empty.
    void Remove(VirtualInput& input);
  };

  static constexpr std::int32_t kDefaultMovementRange = 100;

  // Furthest deflection on each axis, in screen pixels, and the pixels that make a full axis.
  // [Limit: >= 1]
  std::int32_t MovementRange = kDefaultMovementRange;
  AxisOption axesToUse = AxisOption::Both;
  std::string horizontalAxisName = "Horizontal";
  std::string verticalAxisName = "Vertical";

  // The rest point, screen pixels; z is kept for the stick's place in depth and is 0 on screen.
  glm::vec3 m_StartPos{0.f};
  bool m_UseX = false;
  bool m_UseY = false;
  VirtualAxis m_HorizontalVirtualAxis;
  VirtualAxis m_VerticalVirtualAxis;

  void onEnable() override;
  void onDisable() override;

  // The finger moved: the stick follows it within its square and the axes follow the stick.
  void OnDrag(const PointerEventData& data) override;
  // The finger lifted: back to the rest point, both axes 0.
  void OnPointerUp(const PointerEventData& data) override;
  // The finger touched the stick; the first drag is what moves it.
  void OnPointerDown(const PointerEventData& data) override;

  // Moves the stick to a screen point and makes it the rest point; the axes keep their values.
  void reposition(glm::vec2 position);

  // False, with an error line naming this stick, when MovementRange is below 1; the stick then
  // takes 100. Scene builders call it once the fields are set; enabling and every axis update
  // check again, so no value written later can reach the division.
  bool validateMovementRange();

  // Where the stick stands now, screen pixels.
  glm::vec2 stickPosition() const;

 private:
  RectTransform* rect() const;
  void CreateVirtualAxes();
  void UpdateVirtualAxes(glm::vec3 value);
  void moveStick(glm::vec3 to);

  bool missingRectReported_ = false;
};

}  // namespace asedio
