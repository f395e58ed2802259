// HitIndicator: aiming the arrow at the latest attacker, and fading the marks.
#include "player/HitIndicator.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "player/HitBearing.h"

namespace asedio {

// Keeps the configured colours as each mark's full strength, then hides both, since their timers
// start at zero.
void HitIndicator::onCreate() {
  if (arrow) arrowColour_ = arrow->color;
  if (radiationGlow) glowColour_ = radiationGlow->color;
  tint();
}

void HitIndicator::showHitFrom(glm::vec3 attacker) {
  attacker_ = attacker;
  arrowLeft_ = duracion;
  // Aims at once, so bearing() is already right before the next onFrame().
  aim();
  tint();
}

void HitIndicator::showRadiation() {
  glowLeft_ = duracion;
  tint();
}

float HitIndicator::alphaFor(float secondsLeft) const {
  if (secondsLeft <= 0.f) return 0.f;
  // A desvanece of zero or less means no fade, which also avoids dividing by zero. With 0.6, 0.3
  // seconds left gives 0.5.
  if (desvanece <= 0.f || secondsLeft >= desvanece) return 1.f;
  return secondsLeft / desvanece;
}

void HitIndicator::aim() {
  const Transform& from = view ? view->transform() : transform();
  bearing_ = bearingFromView(from, attacker_);
  // The UI turns counter-clockwise; a bearing counts clockwise.
  if (pivot) pivot->rotation = -bearing_;
}

// Scales the saved alpha, not the current one, or the fade would compound with every call.
void HitIndicator::tint() {
  if (arrow) arrow->color = {arrowColour_.r, arrowColour_.g, arrowColour_.b, arrowColour_.a * alphaFor(arrowLeft_)};
  if (radiationGlow) {
    radiationGlow->color = {glowColour_.r, glowColour_.g, glowColour_.b, glowColour_.a * alphaFor(glowLeft_)};
  }
}

void HitIndicator::onFrame() {
  const float dt = time().deltaTime();
  arrowLeft_ = std::max(0.f, arrowLeft_ - dt);
  glowLeft_ = std::max(0.f, glowLeft_ - dt);
  // The attacker's place is fixed but the view moves, so the bearing is recomputed until the
  // arrow's time runs out.
  if (showsDirection()) aim();
  tint();
}

}  // namespace asedio
