// Image's fill amount.
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"

namespace asedio {

void Image::setFillAmount(float amount) {
  // NaN must be caught before the clamp: both comparisons in std::clamp are false for it, so it
  // would come out unchanged.
  if (std::isnan(amount)) {
    log().error("Image '" + object().name + "': fill amount NaN refused; give a value from 0 to 1");
    return;
  }
  fillAmount_ = std::clamp(amount, 0.f, 1.f);
}

}  // namespace asedio
