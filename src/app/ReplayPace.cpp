// The pace of a watched replay against its recorded time steps.
#include "app/ReplayPace.h"

#include <algorithm>

namespace asedio {

namespace {

// The part of a frame's step still unowed when it is played anyway.
constexpr double kSlack = 0.25;
// However short the recorded steps, a displayed frame plays no more than this many of them.
constexpr std::size_t kMostFrames = 256;

}  // namespace

int framesToStep(double& owed, double realSeconds, int speed, std::span<const ReplayFrame> ahead) {
  if (speed <= 0) {
    owed = 0.0;
    return 0;
  }
  owed += std::clamp(realSeconds, 0.0, kLongestWatchWait) * static_cast<double>(speed);
  int frames = 0;
  for (const ReplayFrame& frame : ahead.first(std::min(ahead.size(), kMostFrames))) {
    const double step = static_cast<double>(frame.dt);
    if (owed < step * (1.0 - kSlack)) break;
    owed -= step;
    ++frames;
  }
  // At the end of the recording nothing is left to spend it on.
  if (static_cast<std::size_t>(frames) == ahead.size()) owed = 0.0;
  return frames;
}

}  // namespace asedio
