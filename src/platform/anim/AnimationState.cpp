// Clip states: derived readings.
#include "platform/anim/AnimationState.h"

namespace asedio {

float AnimationState::normalizedTime() const {
  const float l = length();
  return l > 0.f ? time / l : 0.f;
}

}  // namespace asedio
