// The headless run: the frame loop with no window, a fixed frame step and a seeded world.
#pragma once

#include "app/CommandLine.h"
#include "app/Report.h"

namespace asedio {

// Game seconds a headless run lasts when no limit is given.
inline constexpr double kDefaultHeadlessSeconds = 600.0;

MatchReport runHeadless(const Options& options);

}  // namespace asedio
