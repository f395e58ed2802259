// EarGains: how loud and how dull a placed sound reaches each of the listener's ears.
//
// By its bearing, whether it is behind, and its distance.
#pragma once

#include <glm/vec3.hpp>

namespace asedio {

// Gain into the left and right output channel, on top of the voice's volume (1 and 1: not placed),
// and how dull the sound reaches the ears: 0 as it is, towards 1 more of its high end lost, as a
// sound behind the head is heard.
struct EarGains {
  float left = 1.f;
  float right = 1.f;
  float dull = 0.f;
};

// How a source opts into being placed (AudioSource's fields of the same names).
struct SoundPlacement {
  float spatialBlend = 0.f;  // 0 the same in both ears wherever it is, 1 fully placed
  float minDistance = 1.5f;  // full loudness within this many metres
  float maxDistance = 40.f;  // the fall with distance stops here
};

// The listener's ears: where they are and which way the head faces.
struct ListenerPose {
  glm::vec3 position{0.f};
  glm::vec3 forward{0.f, 0.f, 1.f};
  glm::vec3 right{1.f, 0.f, 0.f};
};

// A sound straight to one side is nearly silent in the other ear, never quite: one ear alone
// sounds like a broken headphone.
inline constexpr float kPanWidth = 0.85f;
// A sound right behind is this much quieter than one in front, so the player can tell the two apart.
inline constexpr float kBehindLoss = 0.35f;
// How dull a sound right behind is (EarGains::dull).
inline constexpr float kBehindDull = 0.7f;

// Panned by the sine of the bearing (equal power, 1 in both ears straight ahead), quieter and duller
// behind, and falling as minDistance / distance out to maxDistance; blended with unity by
// spatialBlend.
EarGains earGains(const SoundPlacement& placement, glm::vec3 sourcePosition, const ListenerPose& listener);

}  // namespace asedio
