// FundidoRadiactividad: the radiation clock, the damage without the mask, and the overlay's pulse.
#include "player/FundidoRadiactividad.h"

#include "match/GameManager.h"
#include "platform/core/Time.h"

namespace asedio {

namespace {
constexpr float kLowAlpha = 0.15f;
constexpr float kHighAlpha = 0.65f;
}  // namespace

FundidoRadiactividad::FundidoRadiactividad(const FundidoRadiactividad& other) = default;
FundidoRadiactividad::~FundidoRadiactividad() = default;

void FundidoRadiactividad::onCreate() {
  if (player) playerHealth = player->getComponent<PlayerHealth>();
  OnImagen();
}

void FundidoRadiactividad::reset() {
  countTimeDaño = 0.f;
  timer = 0.f;
  timeTotal = 0.f;
  OnImagen();
}

void FundidoRadiactividad::OnImagen() {
  imagen = getComponent<Image>();
  if (imagen) newColor = imagen->color;
  IsToBlack = false;
  // One pulse step is both this many seconds apart and this much alpha.
  timeTransition = velocidad / 1000.f;
  colorAlfa = kLowAlpha;
}

void FundidoRadiactividad::OffImagen() {
  IsToBlack = true;
  timeTransition = velocidad / 1000.f;
  colorAlfa = kHighAlpha;
  paint();
}

void FundidoRadiactividad::onFrame() {
  const float dt = time().deltaTime();
  timeTotal += dt;
  // Ending hides this overlay, so later frames do not tick; this one runs to its end.
  if (timeTotal > duracionRadiactividad && gameManager) gameManager->OffRadiactividad();
  damageUnlessMasked(dt);
  pulse(dt);
}

void FundidoRadiactividad::damageUnlessMasked(float dt) {
  // Protected time neither counts toward the next damage nor clears what has gathered.
  if (iconoMascara && iconoMascara->activeSelf()) {
    if (gameManager && gameManager->GetIsActiveAlert()) gameManager->desactivaAlect();
    return;
  }
  countTimeDaño += dt;
  if (countTimeDaño <= timeDaño) return;
  countTimeDaño = 0.f;
  if (playerHealth) playerHealth->damangeRadiactividad();
  if (gameManager) gameManager->activeAlert();
}

void FundidoRadiactividad::pulse(float dt) {
  timer += dt;
  if (timer <= timeTransition) return;
  timer = 0.f;
  if (!IsToBlack) {
    if (colorAlfa < kHighAlpha) {
      colorAlfa += timeTransition;
      paint();
    }
    // The image keeps the step that went past the top; the fall starts from the top itself.
    if (colorAlfa > kHighAlpha) {
      IsToBlack = true;
      timeTransition = velocidad / 1000.f;
      colorAlfa = kHighAlpha;
    }
  } else {
    // The fall reads the image's own alpha, so an overlay without an image does not fall.
    if (imagen && imagen->color.a > kLowAlpha) {
      colorAlfa -= timeTransition;
      paint();
    }
    if (colorAlfa <= kLowAlpha) OnImagen();
  }
}

void FundidoRadiactividad::paint() {
  if (imagen) imagen->color = {newColor.r, newColor.g, newColor.b, colorAlfa};
}

}  // namespace asedio
