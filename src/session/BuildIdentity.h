// What a replay is of: this program's version and a hash of the game data its matches are played with.
#pragma once

#include <cstdint>
#include <string>

namespace asedio {

struct GameMaps;

// "0.1.0": the same in the desktop and the browser build of one source tree.
std::string buildVersion();
// The maps (each file's bytes), the weapon table, the zombies and the difficulty scales. Two builds
// that agree on it and on the version play a match the same way.
std::uint64_t gameDataHash(const GameMaps& maps);

}  // namespace asedio
