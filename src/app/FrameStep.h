// The time step a window or page frame counts for, from the real time it took.
#pragma once

#include <algorithm>
#include <cmath>

namespace asedio {

// Real seconds one frame may count for: a stall (a dragged window, a breakpoint, a hidden tab) is not
// played out, and a frame is never of no time.
inline constexpr double kLongestFrame = 0.25;
inline constexpr double kShortestFrame = 1e-4;

// Whole microseconds: nothing anyone sees, and the match's replay keeps each step in a byte or two
// instead of four (platform/replay).
inline float frameStepOf(double seconds) {
  const double us = std::round(std::clamp(seconds, kShortestFrame, kLongestFrame) * 1e6);
  return static_cast<float>(us) / 1e6f;
}

}  // namespace asedio
