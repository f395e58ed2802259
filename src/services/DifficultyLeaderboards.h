// The results leaderboards by map and difficulty: NORMAL keeps the one board every score went to
// before there were difficulties, so the scores already on it stay comparable.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "match/DifficultyLevel.h"
#include "platform/providers/GameServices.h"

namespace asedio {

// The board a match's total goes to: `normalId` at NORMAL, one of its own for each map at the others.
std::string leaderboardFor(const std::string& normalId, std::string_view nombreMapa, Difficulty d);

// The FÁCIL and DIFÍCIL boards of the three maps, named for the service's screens.
std::vector<GamesLeaderboardInfo> difficultyLeaderboards(const std::string& normalId);

}  // namespace asedio
