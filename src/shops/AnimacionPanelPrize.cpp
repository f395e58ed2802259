// AnimacionPanelPrize: the panel's growth each frame.
#include "shops/AnimacionPanelPrize.h"

#include "platform/base/Log.h"
#include "platform/core/Transform.h"

namespace asedio {

void AnimacionPanelPrize::onCreate() { myTransform = &object(); }

void AnimacionPanelPrize::onFrame() {
  log().info("Pasa Por update Panel");
  if (!myTransform) return;
  Transform& t = myTransform->transform();
  glm::vec3 scale = t.localScale();
  // Only x is tested because the same amount is added to each axis.
  if (scale.x < maxScalePanel) {
    scale += glm::vec3(animationSpeed * 0.2f);
    t.setLocalScale(scale);
  }
  // Trims an overshoot: from 1.45 the default step gives 1.55, which is set back to 1.5 on all
  // axes.
  if (t.localScale().x > maxScalePanel) t.setLocalScale(glm::vec3(maxScalePanel));
}

}  // namespace asedio
