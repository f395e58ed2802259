// AnimacionPanelPrize: grows the money-prize panel frame by frame up to its largest size.
//
// It counts frames, not time, so the panel grows while the shop holds the match paused:
// with the defaults by 0.1 a frame, up to 1.5.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace asedio {

class AnimacionPanelPrize : public Component {
 public:
  float animationSpeed = 0.5f;  // a fifth of it is added to each scale axis per frame
  float maxScalePanel = 1.5f;   // the panel's largest scale
  Ref<SceneObject> myTransform;  // its own object, whose transform it scales

  void onCreate() override;
  void onFrame() override;
};

}  // namespace asedio
