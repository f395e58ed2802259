// PlayerHealth: hits, the protection time, the blood overlay's fade and the death countdown.
#include "player/PlayerHealth.h"

#include <cmath>

#include "match/FundidoTexto.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "player/HitBearing.h"

namespace asedio {

namespace {
// Alpha the overlay starts each fade from.
constexpr float kOverlayAlpha = 0.5f;
// Countdown step per frame of the death sequence.
constexpr float kDeathStep = 0.01f;
// Each blood image is aimed at a point past the screen's edge, on an ellipse round the middle this
// share of the reference width across and of its height up and down: the spray lands on that edge
// and the middle and the far side stay clear. A hit with a direction aims all three at its side,
// each wandering up to kAimWander degrees so the three sprays are never one stain; one without
// (and radiation) aims each anywhere round the edge.
constexpr float kAimAcross = 0.40625f;
constexpr float kAimUpDown = 0.97f;
constexpr float kAimWander = 20.f;
}  // namespace

void PlayerHealth::onCreate() {
  // An overlay left visible in the scene fades out and hides like one shown by a hit.
  alfaActive = true;
  if (imageDaño1) color = imageDaño1->color;
  dañoAudio = getComponent<AudioSource>();
  movent = getComponent<FirstPersonController>();
  playerShooting = getComponent<PlayerShooting>();
  barraSalud = world().findFirst<BarraSalud>();
  if (!hitIndicator) hitIndicator = getComponent<HitIndicator>();
}

void PlayerHealth::damange(int cost, HarmSource source) { hit(cost, std::nullopt, source); }

void PlayerHealth::damange(int cost, glm::vec3 attacker, HarmSource source) { hit(cost, attacker, source); }

void PlayerHealth::hit(int cost, std::optional<glm::vec3> attacker, HarmSource source) {
  if (!isLive) return;
  if (timer <= tiempoProteccion) return;

  sufrimosDaños = true;
  if (dañoAudio && sonidoAtacarZombi && !dañoAudio->isPlaying()) dañoAudio->PlayOneShot(sonidoAtacarZombi);
  loseHealth(cost, source);
  timer = 0.f;
  std::optional<float> bearing;
  if (attacker) {
    bearing = bearingFromView(cameraPlayer ? cameraPlayer->transform() : transform(), *attacker);
    if (hitIndicator) hitIndicator->showHitFrom(*attacker);
  }
  showBlood(bearing);
  playHurtOrDeath();
  sufrimosDaños = false;
}

void PlayerHealth::damangeRadiactividad() {
  if (!isLive) return;
  loseHealth(1, HarmSource::Radiation);
  if (hitIndicator) hitIndicator->showRadiation();
  showBlood(std::nullopt);
  playHurtOrDeath();
}

void PlayerHealth::llenaVida() {
  live = Maximalive;
  if (barraSalud) barraSalud->actualizaSalud(Maximalive);
}

void PlayerHealth::loseHealth(int cost, HarmSource source) {
  const int before = live;
  live -= cost;
  if (live <= 0) {
    live = 0;
    isLive = false;
  }
  if (barraSalud) barraSalud->actualizaSalud(live);
  if (MatchStats* stats = matchStats(world())) stats->healthLost(source, before - live);
}

void PlayerHealth::showBlood(std::optional<float> bearing) {
  alfaActive = true;
  if (HudDaño) HudDaño->object().setActive(true);
  if (!screenCanvasDaño) return;
  const float w = screenCanvasDaño->referenceResolution.x;
  const float h = screenCanvasDaño->referenceResolution.y;
  // Blood scattered over the screen would hide the zombie biting; thrown at its side it shows where
  // to turn.
  for (Image* blood : {imageDaño1.get(), imageDaño2.get(), imageDaño3.get()}) {
    const float aim = bearing ? *bearing + world().random().range(-kAimWander, kAimWander)
                              : world().random().range(0.f, 360.f);
    placeBlood(blood, aim, w, h);
  }
}

void PlayerHealth::placeBlood(Image* blood, float aim, float w, float h) {
  if (!blood) return;
  RectTransform* rect = blood->rectTransform();
  if (!rect) return;
  const glm::vec2 towards = screenDirectionOf(aim);
  rect->anchoredPosition = {w * (0.5f + kAimAcross * towards.x), h * (0.5f + kAimUpDown * towards.y)};
  // Turns add up hit after hit; wrapping keeps the angle exact over a long match.
  const int turn = world().random().range(0, 180);
  rect->rotation = std::fmod(rect->rotation + static_cast<float>(turn), 360.f);
}

void PlayerHealth::tintBlood(float alpha) {
  const glm::vec4 shown{color.r, color.g, color.b, alpha};
  for (Image* blood : {imageDaño1.get(), imageDaño2.get(), imageDaño3.get()}) {
    if (blood) blood->color = shown;
  }
}

void PlayerHealth::playHurtOrDeath() {
  if (!dañoAudio) return;
  const auto& clip = isLive ? dañoSound : sonidoMuerte;
  if (clip) dañoAudio->PlayOneShot(clip);
}

void PlayerHealth::onFrame() {
  timer += time().deltaTime();

  if (alfaActive) {
    colorAlfa -= time().deltaTime() * velocidadAlfa;
    if (colorAlfa <= 0.f) {
      colorAlfa = kOverlayAlpha;
      alfaActive = false;
      tintBlood(kOverlayAlpha);
      if (HudDaño) HudDaño->object().setActive(false);
    } else {
      tintBlood(colorAlfa);
    }
  }

  if (!isLive) runDeathSequence();
}

void PlayerHealth::runDeathSequence() {
  if (movent) movent->OnPlayerDeath();
  if (yCameraMuerte <= 0.f) return;
  if (playerShooting) playerShooting->setEnabled(false);
  yCameraMuerte -= kDeathStep;
  if (yCameraMuerte > 0.f) return;
  yCameraMuerte = 0.f;
  if (!textoGameOver) return;
  textoGameOver->setActive(true);
  if (auto* fade = textoGameOver->getComponent<FundidoTexto>()) fade->OnText();
}

}  // namespace asedio
