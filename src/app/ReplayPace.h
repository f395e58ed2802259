// How many recorded frames each displayed frame of a watched replay plays, at the speed chosen.
#pragma once

#include <span>

#include "platform/replay/ReplayData.h"

namespace asedio {

// Real seconds one displayed frame may count for: a stall (a dragged window, a busy machine) plays on
// from where it was instead of racing through what it missed.
inline constexpr double kLongestWatchWait = 0.25;

// The watched speeds; 0 is paused.
inline constexpr int kWatchSpeeds[] = {1, 2, 4};

// Plays `realSeconds` of the window (at most kLongestWatchWait) times `speed` against the time steps
// of the frames `ahead`, with `owed` the real time carried over from earlier displayed frames. A frame
// is played a little before its whole step is owed, and the difference is owed back, so a display
// whose refresh wobbles round the recording's rate plays one frame a refresh instead of none then two,
// while the pace over many frames stays the recorded one. Paused (speed 0), nothing plays and nothing
// is owed, so carrying on does not jump.
int framesToStep(double& owed, double realSeconds, int speed, std::span<const ReplayFrame> ahead);

}  // namespace asedio
