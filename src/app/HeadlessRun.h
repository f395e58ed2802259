// The headless run: the frame loop with no window, a fixed frame step and a seeded world.
#pragma once

#include <cstdint>

#include <optional>

#include "app/CommandLine.h"
#include "app/InputScript.h"
#include "session/Report.h"
#include "content/GameScenes.h"

namespace asedio {

// Game seconds a headless run lasts when no limit is given.
inline constexpr double kDefaultHeadlessSeconds = 600.0;

// Frames in a row a headless match may stand paused (game time still) before the run gives up on it:
// ten minutes at the frame step. A shop visit or an advert pauses it for a few seconds.
inline constexpr std::int64_t kHeadlessStillFrames = 36000;

// Plays a match on `maps` (the scene of --map, Pueblo by default) until the player dies or the limit.
// `script`, when given, plays the player's devices (app/HeadlessScript.h); its quit ends the run.
MatchReport runHeadless(const Options& options, const GameMaps& maps, std::optional<InputScript> script = {});

}  // namespace asedio
