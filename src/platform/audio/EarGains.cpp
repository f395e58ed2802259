// Panning and distance fall-off of placed sounds.
#include "platform/audio/EarGains.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace asedio {

EarGains earGains(const SoundPlacement& placement, glm::vec3 sourcePosition, const ListenerPose& listener) {
  const float blend = std::isfinite(placement.spatialBlend) ? std::clamp(placement.spatialBlend, 0.f, 1.f) : 0.f;
  if (blend <= 0.f) return {};

  const glm::vec3 offset = sourcePosition - listener.position;
  const float across = glm::dot(offset, listener.right);
  const float ahead = glm::dot(offset, listener.forward);
  const float flat = std::sqrt(across * across + ahead * ahead);
  // A sound on top of the listener (or right above) comes from nowhere in particular.
  const float pan = flat > 1e-4f ? across / flat : 0.f;
  const float facing = flat > 1e-4f ? ahead / flat : 1.f;

  const float minDistance = std::max(placement.minDistance, 1e-3f);
  const float maxDistance = std::max(placement.maxDistance, minDistance);
  const float distance = std::clamp(glm::length(offset), minDistance, maxDistance);
  const float loudness = (minDistance / distance) * (facing < 0.f ? 1.f + kBehindLoss * facing : 1.f);

  // Equal power across the arc, scaled so straight ahead both ears get the whole sound.
  constexpr float kQuarterTurn = 0.78539816f;
  const float angle = (kPanWidth * pan + 1.f) * kQuarterTurn;
  const float left = std::min(1.f, std::cos(angle) * std::sqrt(2.f));
  const float right = std::min(1.f, std::sin(angle) * std::sqrt(2.f));
  const float dull = facing < 0.f ? blend * kBehindDull * -facing : 0.f;
  return {1.f - blend + blend * loudness * left, 1.f - blend + blend * loudness * right, dull};
}

}  // namespace asedio
