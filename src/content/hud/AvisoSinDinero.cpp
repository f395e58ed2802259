// AvisoSinDinero: the flash's hold and fade on real time.
#include "content/hud/AvisoSinDinero.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace asedio {

// Elapsed time drives the label's alpha: Muestra restarts it, and onDisable moves it to the end,
// so reactivation without Muestra stays invisible and hides on the next frame.
void AvisoSinDinero::alfa(float a) {
  if (texto) texto->color.a = a;
}

void AvisoSinDinero::Muestra() {
  transcurrido_ = 0.f;
  alfa(1.f);
  object().setActive(true);
}

void AvisoSinDinero::onDisable() {
  transcurrido_ = segundosFijo + segundosFundido;
  alfa(0.f);
}

void AvisoSinDinero::onFrame() {
  transcurrido_ += time().unscaledDeltaTime();
  const float fundido = transcurrido_ - segundosFijo;
  if (fundido >= segundosFundido) {
    object().setActive(false);
    return;
  }
  // With the defaults, 0.9 s elapsed gives alpha 0.5; a zero fade time never reaches the division.
  alfa(fundido <= 0.f ? 1.f : std::clamp(1.f - fundido / segundosFundido, 0.f, 1.f));
}

}  // namespace asedio
