// Image: a sprite (or a plain colour block when it has none) stretched over its rect.
//
// Images catch pointers by default, as buttons and panels need. A filled image shows only
// `fillAmount` of its sprite, from the left (horizontal) or from the bottom (vertical).
#pragma once

#include <memory>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace asedio {

class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical };

  Image() : Graphic(true) {}

  std::shared_ptr<const Sprite> sprite;  // none: a block of `color`
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;

  // Share of the sprite shown when `type` is Filled, 0-1.
  float fillAmount() const { return fillAmount_; }
  // Clamped to 0-1; NaN is refused and the old amount kept.
  void setFillAmount(float amount);

 private:
  float fillAmount_ = 1.f;
};

}  // namespace asedio
