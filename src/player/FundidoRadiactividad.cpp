// FundidoRadiactividad: finding the player's health and starting the overlay's pulses.
#include "player/FundidoRadiactividad.h"

#include "match/GameManager.h"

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
  if (imagen) imagen->color = {newColor.r, newColor.g, newColor.b, colorAlfa};
}

}  // namespace asedio
