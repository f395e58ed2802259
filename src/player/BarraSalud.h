// BarraSalud: the HUD health bar, one sprite per health value (entry i is shown at health i).
//
// A bar configured with fewer sprites than health values shows its last sprite for every health
// above the list rather than reading past it, and an empty list shows nothing at all.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace asedio {

class BarraSalud : public Component {
 public:
  // One per health value, 0 to Maximalive (11 with the default full health of 10).
  std::vector<std::shared_ptr<const Sprite>> spritesSalud;
  // The image on the bar's own scene object; found at creation.
  Ref<Image> image;

  // Shows the full bar (sprite 10).
  void InicializaSalud();
  // Shows sprite min(salud, last index); negative health reads as 0.
  void actualizaSalud(int salud);

  void onCreate() override;
};

}  // namespace asedio
