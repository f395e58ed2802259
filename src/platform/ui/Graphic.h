// Graphic: the base of everything a canvas draws (images, text), and of what pointers can hit.
//
// A graphic is drawn and hit only while its object is active and the component enabled, inside
// its RectTransform (an object without one has no rect and is neither drawn nor hit). Only
// graphics with `raycastTarget` set catch pointers; a caught pointer does not fall through to
// what lies below, which is how a panel blocks the buttons behind it.
//
// The colour shown is `color` times the tint a button, toggle or slider puts on its target
// graphic for its state, so game code can set a label's or image's own colour freely.
#pragma once

#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace asedio {

class RectTransform;

class Graphic : public Component {
 public:
  glm::vec4 color{1.f};  // RGBA 0-1
  bool raycastTarget;

  // The colour to draw: `color` times the state tint.
  glm::vec4 displayColor() const { return color * tint_; }
  glm::vec4 tint() const { return tint_; }
  // Written by the selectable whose target graphic this is; white means "no tint".
  void setTint(glm::vec4 tint) { tint_ = tint; }

  RectTransform* rectTransform() const;

 protected:
  explicit Graphic(bool raycastTargetByDefault) : raycastTarget(raycastTargetByDefault) {}

 private:
  glm::vec4 tint_{1.f};
};

}  // namespace asedio
