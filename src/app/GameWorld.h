// The world config a run of the program asks for on its command line.
#pragma once

#include "app/CommandLine.h"
#include "platform/core/World.h"
#include "session/MatchWorld.h"

namespace asedio {

// Seed and data folder from the command line; headless worlds step a fixed frame.
WorldConfig worldConfigFor(const Options& options, bool headless);

}  // namespace asedio
