// The world a run of the program plays in, set up the same way for the window and headless runs.
#pragma once

#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "platform/core/World.h"

namespace asedio {

struct GameMaps;

// Seed and data folder from the command line; headless worlds step a fixed frame.
WorldConfig worldConfigFor(const Options& options, bool headless);
// Warnings and errors echoed to the terminal, and the game's five scenes registered.
void prepareGameWorld(World& world, const GameMaps& maps);
// Loads a map's scene now. A map whose scene cannot be built (its navigation mesh fails, say) leaves
// no match: the scene's own error line is returned instead of echoed, so the run can stop on one line.
std::optional<std::string> loadMatchScene(World& world, int scene);

}  // namespace asedio
