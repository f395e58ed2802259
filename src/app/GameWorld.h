// The world a run of the program plays in, set up the same way for the window and headless runs.
#pragma once

#include "app/CommandLine.h"
#include "platform/core/World.h"

namespace asedio {

struct GameMaps;

// Seed and data folder from the command line; headless worlds step a fixed frame.
WorldConfig worldConfigFor(const Options& options, bool headless);
// Warnings and errors echoed to the terminal, and the game's five scenes registered.
void prepareGameWorld(World& world, const GameMaps& maps);

}  // namespace asedio
