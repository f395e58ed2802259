// CubreDineroHud: a shop panel that takes the HUD's money off the screen while it is open.
//
// The panels lie over the HUD with a little of it showing through, and the weapon shop shows the
// money itself: the HUD's figure, dimmed underneath, would read as a second, misplaced one. Each
// open panel hides the label; the last one to close shows it again, so going from the shop to the
// black market (one closes, the other opens) or opening one over the other never shows it between.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace asedio {

class CubreDineroHud : public Component {
 public:
  Ref<Text> dineroHud;  // the HUD's money label (the match hub's textDinero)

  void onEnable() override;
  void onDisable() override;
};

}  // namespace asedio
