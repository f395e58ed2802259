// The clip stage of a frame: clip players first (their events may start effects), then particles.
#include "platform/anim/AnimationSystem.h"

#include <cassert>

#include "platform/anim/Animation.h"
#include "platform/anim/ParticleSystem.h"

namespace asedio {

void AnimationSystem::clipsStep(float dt) {
  assert(dt >= 0.f && "the scaled frame delta is never negative");
  animations_.forEach([dt](Animation& animation) { animation.advance(dt); });
  particleSystems_.forEach([dt](ParticleSystem& particles) { particles.advance(dt); });
}

}  // namespace asedio
