// The achievements a verified match proves by its figures alone.
#pragma once

#include <string>
#include <vector>

namespace asedio {

// The game's own thresholds (match/GameManager.cpp) on the re-play's kills and waves, and the map's
// hundred kills; the ones that need what the figures do not hold (weapons bought, shops visited) are
// left to the game.
std::vector<std::string> achievementsProvedBy(const std::string& map, int waves, int kills);

}  // namespace asedio
