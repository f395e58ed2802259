// Decibel-to-gain conversion shared by the mixer and its tests.
#include "platform/audio/Decibels.h"

#include <cmath>

namespace asedio {

float decibelsToGain(float decibels) {
  if (decibels <= kSilenceDecibels) return 0.f;
  return std::pow(10.f, decibels / 20.f);
}

}  // namespace asedio
