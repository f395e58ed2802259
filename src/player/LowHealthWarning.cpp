// LowHealthWarning: the heartbeat at low health — the glow, the bar and the sound.
#include "player/LowHealthWarning.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"

namespace asedio {

namespace {
constexpr float kTwoPi = 6.2831853f;
// The bar flushes towards this at the top of a beat.
constexpr glm::vec4 kBarFlush{1.f, 0.35f, 0.3f, 1.f};
}  // namespace

void LowHealthWarning::onCreate() {
  if (!health) health = getComponent<PlayerHealth>();
  if (vignette) vignetteColour_ = vignette->color;
  if (bar) {
    barColour_ = bar->color;
    barScale_ = bar->object().transform().localScale();
  }
  if (vignette) vignette->color.a = 0.f;
}

void LowHealthWarning::start() {
  warning_ = true;
  phase_ = 0.f;
  if (heartbeat && heartbeat->isActiveAndEnabled() && !heartbeat->isPlaying()) {
    heartbeat->loop = true;
    heartbeat->Play();
  }
}

void LowHealthWarning::stop() {
  warning_ = false;
  beat_ = 0.f;
  hitGlow_ = 0.f;
  if (heartbeat) heartbeat->Stop();
  // Back to what they were; between warnings nothing here touches them.
  if (vignette) vignette->color.a = 0.f;
  if (bar) {
    bar->color = barColour_;
    bar->object().transform().setLocalScale(barScale_);
  }
}

void LowHealthWarning::onFrame() {
  if (!health) return;
  const int live = health->live;
  const bool low = health->IsLive() && live <= umbral;
  if (low && !warning_) start();
  if (!low && warning_) stop();

  const float dt = time().deltaTime();
  // A paused match (a shop, the pause menu) holds the heart with everything else; sounds run on
  // real time, so it is held by hand.
  if (heartbeat && warning_) {
    if (time().timeScale() <= 0.f) {
      heartbeat->Pause();
    } else {
      heartbeat->UnPause();
    }
  }
  if (warning_) {
    if (lastLive_ >= 0 && live < lastLive_) hitGlow_ = 1.f;
    const float rate = beatRate + beatRateStep * static_cast<float>(umbral - live);
    phase_ = std::fmod(phase_ + dt * rate, 1.f);
    // A heart's double knock: a strong beat and a weaker one just after, then rest.
    const float first = std::exp(-std::pow((phase_ - 0.1f) / 0.06f, 2.f));
    const float second = 0.6f * std::exp(-std::pow((phase_ - 0.3f) / 0.06f, 2.f));
    beat_ = std::clamp(first + second, 0.f, 1.f);
    hitGlow_ = hitFade > 0.f ? std::max(0.f, hitGlow_ - dt / hitFade) : 0.f;
  }
  lastLive_ = live;
  if (warning_) show();
}

void LowHealthWarning::show() {
  if (vignette) {
    const float alpha = vignetteRest + vignetteBeat * beat_ + vignetteHit * hitGlow_;
    vignette->color = {vignetteColour_.r, vignetteColour_.g, vignetteColour_.b, std::min(1.f, alpha) * vignetteColour_.a};
  }
  if (bar) {
    bar->color = barColour_ + (kBarFlush - barColour_) * beat_;
    bar->object().transform().setLocalScale(barScale_ * (1.f + barSwell * beat_));
  }
}

}  // namespace asedio
