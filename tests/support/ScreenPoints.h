// Where a UI element stands on the screen, for tests that press it.
#pragma once

#include <glm/vec2.hpp>

#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace asedio::test {

// The middle of an element, in screen pixels.
inline glm::vec2 centre(const SceneObject& o) {
  const RectTransform* rt = o.getComponent<RectTransform>();
  return rt->worldRect().center() * rt->scaleFactor();
}

}  // namespace asedio::test
