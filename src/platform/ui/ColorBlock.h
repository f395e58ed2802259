// ColorBlock: the tints a button, toggle or slider puts on its target graphic, one per state.
#pragma once

#include <glm/vec4.hpp>

namespace asedio {

struct ColorBlock {
  glm::vec4 normalColor{1.f, 1.f, 1.f, 1.f};
  glm::vec4 highlightedColor{0.9608f, 0.9608f, 0.9608f, 1.f};  // pointer over it
  glm::vec4 pressedColor{0.7843f, 0.7843f, 0.7843f, 1.f};      // pointer down on it and still over it
  glm::vec4 disabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};  // not interactable
  float colorMultiplier = 1.f;                                 // applied to every state's colour

  friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

}  // namespace asedio
