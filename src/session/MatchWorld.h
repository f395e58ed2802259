// The world a match is played in, set up the same way by every run: window, browser, headless, replay.
#pragma once

#include <optional>
#include <string>

namespace asedio {

class World;
struct GameMaps;

// Warnings and errors echoed to the terminal, the systems of the input stage made in the order every
// run has them, and the game's five scenes registered.
void prepareGameWorld(World& world, const GameMaps& maps);
// Loads a map's scene now. A map whose scene cannot be built (its navigation mesh fails, say) leaves
// no match: the scene's own error line is returned instead of echoed, so the run can stop on one line.
std::optional<std::string> loadMatchScene(World& world, int scene);

}  // namespace asedio
