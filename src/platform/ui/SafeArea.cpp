// Keeping a panel inside the screen's safe area.
#include "platform/ui/SafeArea.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace asedio {

void SafeArea::fit() {
  RectTransform* rect = getComponent<RectTransform>();
  if (!rect) return;
  const Canvas* canvas = rect->canvas();
  const float scale = canvas ? canvas->scaleFactor() : 1.f;
  // Written as a negation so that a NaN scale also returns here, before the division below.
  if (!(scale > 0.f)) return;
  const glm::vec4 inset = world().system<UiSystem>().safeInsets() / scale;  // left, right, bottom, top
  rect->setAnchors({0.f, 0.f}, {1.f, 1.f});
  rect->pivot = glm::vec2(0.5f);
  // With insets of 40 left and 20 right, the width shrinks by 60 and the centre moves right by 10,
  // which leaves 40 and 20 free.
  rect->sizeDelta = -glm::vec2(inset.x + inset.y, inset.z + inset.w);
  rect->anchoredPosition = 0.5f * glm::vec2(inset.x - inset.y, inset.z - inset.w);
}

}  // namespace asedio
