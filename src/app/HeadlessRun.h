// The headless run: the frame loop with no window, a fixed frame step and a seeded world.
#pragma once

#include "app/CommandLine.h"
#include "app/Report.h"
#include "content/GameScenes.h"

namespace asedio {

// Game seconds a headless run lasts when no limit is given.
inline constexpr double kDefaultHeadlessSeconds = 600.0;

// Plays a match on `maps` (the scene of --map, Pueblo by default) until the player dies or the limit.
MatchReport runHeadless(const Options& options, const GameMaps& maps);

}  // namespace asedio
