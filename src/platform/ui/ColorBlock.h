// ColorBlock: the tints a button, toggle or slider puts on its target graphic, one per state.
//
// The tint multiplies the graphic's own colour (Graphic::displayColor), so a tint above 1 brightens
// and one below 1 darkens. The defaults make each state read at a glance on the dark controls of
// the menus: the pointer over a control lifts it by half, a press sinks it well below its normal
// shade. A graphic already at full white cannot get brighter; it still darkens when pressed.
#pragma once

#include <glm/vec4.hpp>

namespace asedio {

struct ColorBlock {
  glm::vec4 normalColor{1.f, 1.f, 1.f, 1.f};
  glm::vec4 highlightedColor{1.5f, 1.5f, 1.5f, 1.f};           // pointer over it
  glm::vec4 pressedColor{0.55f, 0.55f, 0.55f, 1.f};            // pointer down on it and still over it
  glm::vec4 disabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};  // not interactable
  float colorMultiplier = 1.f;                                 // applied to every state's colour

  friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

}  // namespace asedio
