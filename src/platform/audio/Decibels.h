// Mixer levels in decibels and the linear gains they stand for.
#pragma once

namespace asedio {

// A level at or below this is a fader pulled all the way down: the group is silent, not just quiet.
inline constexpr float kSilenceDecibels = -80.f;

// 0 dB → 1, -6.02 dB → 0.5, +6.02 dB → 2; kSilenceDecibels or lower → exactly 0.
float decibelsToGain(float decibels);

}  // namespace asedio
