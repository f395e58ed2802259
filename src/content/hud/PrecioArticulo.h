// PrecioArticulo: an item button's price label, red while the money is short of the price.
//
// The shop's rules colour the item's caption (normal or greyed out); the price takes the caption's
// colour, except on an item that could be pressed but not paid for, whose price turns red. A greyed
// out item stays wholly grey: it cannot be bought whatever the money. Refreshed every frame the
// panel is open (and as it opens), so the colours follow the money through purchases and prizes.
#pragma once

#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "shops/ComprarArma.h"

namespace asedio {

class GameManager;

class PrecioArticulo : public Component {
 public:
  Ref<GameManager> gameManager;
  Ref<ComprarArma> compra;  // the item's price and button
  Ref<Text> rotulo;         // the caption the shop's rules colour
  Ref<Text> precio;
  glm::vec4 colorSinDinero{1.f, 0.25f, 0.2f, 1.f};

  // Sets the price's colour from the money and the button's state now.
  void Actualiza();
  // Whether the money is short of an item that could otherwise be bought.
  bool SinDinero() const;

  void onEnable() override { Actualiza(); }
  void onFrame() override { Actualiza(); }
};

}  // namespace asedio
