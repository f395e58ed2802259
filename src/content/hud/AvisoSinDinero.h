// AvisoSinDinero: the short "SIN DINERO" flash of the shop when a press finds the money short.
//
// Shown at full strength by Muestra, it holds a moment and then fades out and hides. It runs on
// real time: the shop holds the match at time scale 0, where game time stands still. A press
// during the flash starts it again.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace asedio {

class AvisoSinDinero : public Component {
 public:
  float segundosFijo = 0.6f;   // real seconds at full strength
  float segundosFundido = 0.6f;  // real seconds of the fade that follows
  Ref<Text> texto;  // the flash's label; its own colour gives the hue

  // Shows the flash (its object and the label's full alpha) from the start.
  void Muestra();
  // Real seconds since the flash was last shown.
  float transcurrido() const { return transcurrido_; }

  void onFrame() override;
  // Closing the shop ends the flash: it never greets the next opening.
  void onDisable() override;

 private:
  void alfa(float a);

  float transcurrido_ = 0.f;
};

}  // namespace asedio
